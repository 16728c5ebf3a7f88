// Registration at boot and the session sync against the real server.
#include <sys/stat.h>

#include <fstream>

#include "OnlineFixture.h"
#include "core/GeneralManager.h"
#include "scenes/SceneCatalog.h"

namespace onlinetest {
namespace {

using core::LocalPlayer;

class BootRegistration : public OnlineFixture {
 protected:
  // Starts the game at the boot scene and runs until the hub is up.
  void Boot() {
    auto& scenes = engine::Engine::Get().scenes();
    if (!scenes.IsRegistered("BootScene")) scenes::SceneCatalog::RegisterAll(scenes);
    LocalPlayer::ResetToUnloaded();
    scenes.LoadScene(0);
    scenes.ApplyPendingLoads();
    ASSERT_TRUE(RunUntil([&] { return scenes.ActiveSceneName() == "HomeScene"; }, 10));
  }
};

TEST_F(BootRegistration, FirstStartRegistersAndNamesTheGuestAfterTheServerId) {
  Boot();
  ASSERT_FALSE(LocalPlayer::Get().serverID.empty());
  EXPECT_EQ(LocalPlayer::Get().name, "Guest" + LocalPlayer::Get().serverID);
  auto row = PublicRow(LocalPlayer::Get().serverID);
  EXPECT_EQ(row.status, 200) << row.body;
  EXPECT_FALSE(online::DeviceCredentials::Token().empty());
}

TEST_F(BootRegistration, StartWithoutNetworkRegistersNothingAndALaterStartDoes) {
  reachability->reachable = false;
  Boot();
  EXPECT_TRUE(LocalPlayer::Get().serverID.empty());
  EXPECT_EQ(PublicRow("1").status, 404);
  EXPECT_TRUE(Run(online::CoreWebAPI::Get().UpdateUserSeesion()));  // skipped: nothing to sync

  reachability->reachable = true;
  Boot();
  EXPECT_EQ(LocalPlayer::Get().serverID, "1");
  EXPECT_EQ(PublicRow("1").status, 200);
}

TEST_F(BootRegistration, TheTokenIsKeptInAnOwnerOnlyFileAndNotInTheProfileStore) {
  Boot();
  const std::string token = online::DeviceCredentials::Token();
  ASSERT_FALSE(token.empty());
  auto file = std::filesystem::path(dataDir) / online::kCredentialsFile;
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600);
  LocalPlayer::Get().SaveLocalPlayer();
  for (const char* key : {"_serverID", "_name", "_facebookID"})
    EXPECT_EQ(engine::PlayerPrefs::GetString(key).find(token), std::string::npos) << key;
  // A relaunch reads the same token back.
  online::DeviceCredentials::Open(file);
  EXPECT_EQ(online::DeviceCredentials::Token(), token);
}

class Sync : public OnlineFixture {};

TEST_F(Sync, AGuestSyncCarriesUseridZeroAndTheStoredBonusTime) {
  ASSERT_EQ(Register(), "1");
  LocalPlayer::Get().lastBounsTime = *core::DateTimeText::Parse("2024-03-08T11:00:00+00:00");
  auto session = online::CoreWebAPI::BuildSession();
  EXPECT_EQ(session.userid, "0");
  EXPECT_EQ(session._dailybettask1, "2024-03-08T11:00:00+00:00");
  EXPECT_EQ(session.losecount, "");
  EXPECT_EQ(session.appid, "15");

  LocalPlayer::Get().balance = 123456;
  ASSERT_TRUE(Run(online::CoreWebAPI::Get().UpdateUserSeesion()));
  auto row = PublicRow("1");
  ASSERT_EQ(row.status, 200);
  EXPECT_EQ(row.json["payload"]["balance"], "123456");
}

// The server checks the fields other clients read; what the game sends at the ends of their
// ranges still gets through: the account picture, a high level, counts past 32 bits, a bonus
// never collected at a western offset, and the reward records as the game writes them.
TEST_F(Sync, TheGamesSessionAtTheEndsOfItsRangesIsStored) {
  ASSERT_EQ(Register(), "1");
  engine::Engine::Get().clock().SetNow(*core::DateTimeText::Parse(kNow), -330);
  auto& player = LocalPlayer::Get();
  player.level = 40000;
  player.AvatarIndex = -2;
  player.WinsCount = 5'000'000'000;
  player.GamePlayedOffline = 9'000'000'000;
  player.lastBounsTime = {};
  player.Activetask1 = 0;
  core::RewardData rewards;
  rewards.rank = 999999;
  rewards.Tab6 = true;
  core::RewardStatus statuses;
  statuses.task12 = core::RewardStatus::Collected;
  core::PlayerStatistics stats;
  stats.TBetAmt = 8'000'000'000'000;
  player.RewardData = engine::json::Write(rewards);
  player.RewardDataStatus = engine::json::Write(statuses);
  player.RewardDataPevious = engine::json::Write(core::RewardPreviousTask{});
  player.PlayerStats = engine::json::Write(stats);
  auto session = online::CoreWebAPI::BuildSession();
  EXPECT_EQ(session._dailybettask1, "1969-12-31T18:30:00-05:30");

  ASSERT_TRUE(Run(online::CoreWebAPI::Get().UpdateUserSeesion()));
  auto row = PublicRow("1").json["payload"];
  EXPECT_EQ(row["level"], "40000");
  EXPECT_EQ(row["avatar_id"], "-2");
  EXPECT_EQ(row["wins"], "5000000000");
  EXPECT_EQ(row["userstats"], player.PlayerStats);
}

TEST_F(Sync, EverySyncTakesTheNextNumberSoALateOlderOneCannotWin) {
  ASSERT_EQ(Register(), "1");
  LocalPlayer::Get().balance = 700;
  ASSERT_TRUE(Run(online::CoreWebAPI::Get().UpdateUserSeesion()));
  // An older sync of this device arriving late is ignored by the server.
  auto stale = server.Sync({1, online::DeviceCredentials::Token()}, servertest::Session("Guest1", 5),
                           online::DeviceCredentials::Device(), 1);
  EXPECT_EQ(stale.status, 200);
  EXPECT_EQ(PublicRow("1").json["payload"]["balance"], "700");
  EXPECT_EQ(online::DeviceCredentials::NextSyncSeq(), 2);
}

// The last sync the server took is kept with the credentials: a relaunch owes nothing after it,
// and a file written before that was kept still reads (token included) and owes one sync.
TEST_F(Sync, TheAcknowledgedSyncOutlivesARelaunchAndAnOlderFileOwesOneSync) {
  ASSERT_EQ(Register(), "1");
  ASSERT_TRUE(Run(online::CoreWebAPI::Get().UpdateUserSeesion()));
  EXPECT_FALSE(online::DeviceCredentials::HasUnsentSync());
  const auto file = std::filesystem::path(dataDir) / online::kCredentialsFile;
  online::DeviceCredentials::Open(file);
  EXPECT_FALSE(online::DeviceCredentials::HasUnsentSync());
  online::DeviceCredentials::NoteUnsentChange();
  EXPECT_TRUE(online::DeviceCredentials::HasUnsentSync());

  std::ofstream(file, std::ios::trunc) << R"({"device":"0123456789abcdef0123456789abcdef","sequence":5,"token":"t"})";
  online::DeviceCredentials::Open(file);
  EXPECT_EQ(online::DeviceCredentials::Token(), "t");
  EXPECT_TRUE(online::DeviceCredentials::HasUnsentSync());
}

// A token the server refuses (here the device lost it; the end-to-end tests delete the player
// through the operator console) makes the device a new guest that keeps its profile: the sync
// goes out again under the new id, and only an automatic guest name follows the new id.
TEST_F(Sync, ARefusedTokenRegistersTheDeviceAgainWithItsProfile) {
  struct Case {
    const char* what;
    bool ownName;  // the player chose a name; else the guest name of the old id
    bool signedIn;
    const char* newId;
  };
  const Case cases[] = {
      {"guest name", false, false, "2"}, {"own name", true, false, "3"}, {"signed in", true, true, "4"}};
  ASSERT_EQ(Register(), "1");
  std::int64_t coins = 1000;
  for (const Case& c : cases) {
    const std::string oldId = LocalPlayer::Get().serverID;
    LocalPlayer::Get().name = c.ownName ? "Ace" : "Guest" + oldId;
    LocalPlayer::Get().balance = ++coins;
    LocalPlayer::Get().isLoggedIn = c.signedIn;
    LocalPlayer::Get().GmailID = c.signedIn ? "account-7" : "";
    online::DeviceCredentials::SetToken("");

    ASSERT_TRUE(Run(online::CoreWebAPI::Get().UpdateUserSeesion())) << c.what;
    ASSERT_TRUE(RunUntil([&] { return LocalPlayer::Get().serverID == c.newId; })) << c.what;
    EXPECT_EQ(LocalPlayer::Get().name, c.ownName ? "Ace" : std::string("Guest") + c.newId) << c.what;
    EXPECT_EQ(LocalPlayer::Get().balance, coins) << c.what;
    EXPECT_FALSE(LocalPlayer::Get().isLoggedIn) << c.what;
    EXPECT_EQ(LocalPlayer::Get().GmailID, "") << c.what;
    ASSERT_TRUE(RunUntil([&] { return PublicRow(c.newId).json["payload"]["balance"] == std::to_string(coins); }))
        << c.what << ": the profile did not follow";
    EXPECT_EQ(PublicRow(c.newId).json["payload"]["username"], LocalPlayer::Get().name) << c.what;
    EXPECT_NE(PublicRow(oldId).json["payload"]["balance"], std::to_string(coins)) << c.what;
  }
}

}  // namespace
}  // namespace onlinetest
