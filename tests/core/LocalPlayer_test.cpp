// The player profile: defaults, encodings, the save guard, clamping and saving setters, the
// one-time import of the old preference file, and recovery from damaged values.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>

#include "ProfileFixture.h"
#include "core/DateTimeText.h"
#include "engine/Time.h"

namespace {

using core::LocalPlayer;
using engine::PlayerPrefs;
using namespace std::chrono;

const char* kLegacyXml = R"(<?xml version='1.0' encoding='utf-8' standalone='yes' ?>
<map>
    <int name="BALANCE" value="250000" />
    <string name="playerName">Ann</string>
    <int name="currentlevel" value="12" />
    <int name="balance" value="7" />
    <int value="99" />
</map>
)";

TEST_F(ProfileTest, FreshInstallTakesEveryDefault) {
  LocalPlayer::LoadLocalPlayer();
  EXPECT_EQ(LocalPlayer::balance, 50000);
  EXPECT_EQ(LocalPlayer::level, 0);
  EXPECT_EQ(LocalPlayer::levelProgress, 0.f);
  EXPECT_EQ(LocalPlayer::SelectedTheme, 3);
  EXPECT_TRUE(LocalPlayer::isSoundEnabled);
  EXPECT_TRUE(LocalPlayer::isMusicEnabled);
  EXPECT_TRUE(LocalPlayer::isNotificationsEnabled);
  EXPECT_FALSE(LocalPlayer::isLoggedIn);
  EXPECT_FALSE(LocalPlayer::PlayerFBonServer);
  EXPECT_EQ(LocalPlayer::AvatarIndex, -1);
  EXPECT_EQ(LocalPlayer::ReviewValue, 6);
  EXPECT_EQ(LocalPlayer::TableSPUnlockNO, 1);
  EXPECT_EQ(LocalPlayer::PreviousTask4Number, 9);
  EXPECT_TRUE(LocalPlayer::serverID.empty());
  EXPECT_TRUE(std::regex_match(LocalPlayer::name, std::regex("Guest[1-9][0-9]{3}"))) << LocalPlayer::name;
  // The first run is saved at once and marked done.
  EXPECT_EQ(PlayerPrefs::GetString("_firstTime"), "False");
  EXPECT_EQ(PlayerPrefs::GetString("_balance"), "50000");
  EXPECT_EQ(PlayerPrefs::GetString("_name"), LocalPlayer::name);
}

TEST_F(ProfileTest, LaterRunsKeepTheGuestName) {
  LocalPlayer::LoadLocalPlayer();
  const std::string first = LocalPlayer::name;
  for (int run = 0; run < 5; ++run) {
    Relaunch();
    EXPECT_EQ(LocalPlayer::name, first);
  }
}

TEST_F(ProfileTest, SaveWritesEachEncoding) {
  engine::Engine::Get().clock().SetNow(sys_days{2026y / 12 / 23} + hours(17), 60);
  LocalPlayer::LoadLocalPlayer();
  LocalPlayer::levelProgress = 45.5f;
  LocalPlayer::isLoggedIn = true;
  LocalPlayer::SaveLocalPlayer();
  EXPECT_EQ(PlayerPrefs::GetString("_balance"), "50000");
  EXPECT_EQ(PlayerPrefs::GetString("_level"), "0");
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedTheme", -9), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("_avatarindex", -9), -1);
  EXPECT_EQ(PlayerPrefs::GetString("_levelProgres"), "45.5");
  EXPECT_EQ(PlayerPrefs::GetString("_sounds"), "True");
  EXPECT_EQ(PlayerPrefs::GetString("_fbLoginState"), "True");
  EXPECT_EQ(PlayerPrefs::GetString("_willnotRate"), "False");
  EXPECT_EQ(PlayerPrefs::GetString("_firstTime"), "False");
  EXPECT_EQ(PlayerPrefs::GetString("_lastBouns"), "2026-12-22T18:00:00+01:00");
  EXPECT_EQ(PlayerPrefs::GetString("_mystrytime"), "2026-12-23T06:00:00+01:00");
  EXPECT_EQ(PlayerPrefs::GetString("_dailytasktime"), "2026-12-22T00:00:00+01:00");
  EXPECT_EQ(PlayerPrefs::GetString("_spinwheeltime"), "2026-12-22T00:00:00+01:00");
  EXPECT_EQ(PlayerPrefs::GetString("_tournmentwin"), "0");
  EXPECT_FALSE(PlayerPrefs::HasKey("_logincount"));
}

TEST_F(ProfileTest, SaveBeforeAnyLoadWritesNothing) {
  LocalPlayer::balance = 123;
  LocalPlayer::SaveLocalPlayer();
  LocalPlayer::SelectedTheme = 2;  // a saving setter, still before the load
  for (const char* key : {"_balance", "SelectedTheme", "_name", "_firstTime", "reviewValue", "_dailytasktime"})
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(ProfileTest, SaveAndReloadKeepEveryField) {
  engine::Engine::Get().clock().SetNow(sys_days{2026y / 5 / 1} + hours(9), 0);
  LocalPlayer::LoadLocalPlayer();
  const auto bonusTime = sys_days{2026y / 4 / 30} + hours(8) + minutes(15);
  LocalPlayer::balance = 9'000'000'000;
  LocalPlayer::level = 42;
  LocalPlayer::levelProgress = 12.25f;
  LocalPlayer::name = "Guest57";
  LocalPlayer::serverID = "57";
  LocalPlayer::GmailID = "acct";
  LocalPlayer::emailID = "a@b.c";
  LocalPlayer::lastBounsTime = bonusTime;
  LocalPlayer::isSoundEnabled = false;
  LocalPlayer::isMusicEnabled = false;
  LocalPlayer::Languageindex = 2;
  LocalPlayer::Activetask3 = 4;
  LocalPlayer::DailyTaskReward4Value = 777;
  LocalPlayer::CollectedTask2 = true;
  LocalPlayer::WinsCount = 31;
  LocalPlayer::PushCountLocal = 3;
  LocalPlayer::MysteryCount = 20;
  LocalPlayer::BonusCount = 10;
  LocalPlayer::FirstThreeKind = true;
  LocalPlayer::RewardData = R"({"Bet":5})";
  LocalPlayer::PlayerStats = R"({"TRoundNo":3})";
  LocalPlayer::DailTask4 = "x";
  LocalPlayer::AvatarIndex = -2;
  LocalPlayer::ReviewCheck = true;
  LocalPlayer::ProfileUrl = "http://pic";
  LocalPlayer::ReviewValue = 9;
  LocalPlayer::TournmentWinAmount = 500;
  LocalPlayer::Percentage2.SetWithoutSaving(70);
  LocalPlayer::SaveLocalPlayer();

  Relaunch();
  EXPECT_EQ(LocalPlayer::balance, 9'000'000'000);
  EXPECT_EQ(LocalPlayer::level, 42);
  EXPECT_EQ(LocalPlayer::levelProgress, 12.25f);
  EXPECT_EQ(LocalPlayer::name, "Guest57");
  EXPECT_EQ(LocalPlayer::serverID, "57");
  EXPECT_EQ(LocalPlayer::GmailID, "acct");
  EXPECT_EQ(LocalPlayer::emailID, "a@b.c");
  EXPECT_EQ(LocalPlayer::lastBounsTime, bonusTime);
  EXPECT_FALSE(LocalPlayer::isSoundEnabled);
  EXPECT_FALSE(LocalPlayer::isMusicEnabled);
  EXPECT_EQ(LocalPlayer::Languageindex, 2);
  EXPECT_EQ(LocalPlayer::Activetask3, 4);
  EXPECT_EQ(LocalPlayer::DailyTaskReward4Value, 777);
  EXPECT_TRUE(LocalPlayer::CollectedTask2);
  EXPECT_EQ(LocalPlayer::WinsCount, 31);
  EXPECT_EQ(LocalPlayer::PushCountLocal, 3);
  EXPECT_EQ(LocalPlayer::MysteryCount, 20);
  EXPECT_EQ(LocalPlayer::BonusCount, 10);
  EXPECT_TRUE(LocalPlayer::FirstThreeKind);
  EXPECT_EQ(LocalPlayer::RewardData, R"({"Bet":5})");
  EXPECT_EQ(LocalPlayer::PlayerStats, R"({"TRoundNo":3})");
  EXPECT_EQ(LocalPlayer::DailTask4, "x");
  EXPECT_EQ(LocalPlayer::AvatarIndex, -2);
  EXPECT_TRUE(LocalPlayer::ReviewCheck);
  EXPECT_EQ(LocalPlayer::ProfileUrl, "http://pic");
  EXPECT_EQ(LocalPlayer::ReviewValue, 9);
  EXPECT_EQ(LocalPlayer::Percentage2, 70);
  // Written but never read back: the tournament amount starts from zero each run.
  EXPECT_EQ(PlayerPrefs::GetString("_tournmentwin"), "500");
  EXPECT_EQ(LocalPlayer::TournmentWinAmount, 0);
}

TEST_F(ProfileTest, LoginCountIsReadButNeverWritten) {
  PlayerPrefs::SetString("_logincount", "7");
  LocalPlayer::LoadLocalPlayer();
  EXPECT_EQ(LocalPlayer::LoginCount, 7);
  LocalPlayer::LoginCount = 9;
  LocalPlayer::SaveLocalPlayer();
  EXPECT_EQ(PlayerPrefs::GetString("_logincount"), "7");
}

TEST_F(ProfileTest, SettersClampAndSave) {
  LocalPlayer::LoadLocalPlayer();
  LocalPlayer::balance = -5;
  EXPECT_EQ(LocalPlayer::balance, 0);
  LocalPlayer::level = -1;
  EXPECT_EQ(LocalPlayer::level, 0);
  LocalPlayer::levelProgress = -0.5f;
  EXPECT_EQ(LocalPlayer::levelProgress, 0.f);
  LocalPlayer::TournmentWinAmount = -3;
  EXPECT_EQ(LocalPlayer::TournmentWinAmount, 0);

  LocalPlayer::balance = 100;
  LocalPlayer::balance -= 250;
  EXPECT_EQ(LocalPlayer::balance, 0);
  LocalPlayer::balance = std::numeric_limits<std::int64_t>::max() - 1;
  LocalPlayer::balance += 10;
  EXPECT_EQ(LocalPlayer::balance, std::numeric_limits<std::int64_t>::max());

  EXPECT_EQ(PlayerPrefs::GetString("_balance"), "50000");  // as the first run saved it
  LocalPlayer::CountOfplayedGamesHand2 = 4;  // saves the whole profile
  EXPECT_EQ(PlayerPrefs::GetInt("countOfplayedGamesHand2"), 4);
  EXPECT_EQ(PlayerPrefs::GetString("_balance"), std::to_string(std::numeric_limits<std::int64_t>::max()));
}

TEST_F(ProfileTest, BooleanTextIsReadInAnyCase) {
  PlayerPrefs::SetString("_playeronserver", "TRUE");
  PlayerPrefs::SetString("_sounds", "fAlSe");
  PlayerPrefs::SetString("_fbLoginState", "true");
  LocalPlayer::LoadLocalPlayer();
  EXPECT_TRUE(LocalPlayer::PlayerFBonServer);
  EXPECT_FALSE(LocalPlayer::isSoundEnabled);
  EXPECT_TRUE(LocalPlayer::isLoggedIn);
  LocalPlayer::isLoggedIn = false;
  EXPECT_EQ(LocalPlayer::isLoggedIn.text, "False");
}

TEST_F(ProfileTest, UnreadableValuesTakeTheirDefaultWithAWarning) {
  engine::Engine::Get().clock().SetNow(sys_days{2026y / 1 / 10} + hours(12), 0);
  PlayerPrefs::SetString("_balance", "abc");
  PlayerPrefs::SetString("_level", "12x");
  PlayerPrefs::SetString("_levelProgres", "lots");
  PlayerPrefs::SetString("_sounds", "maybe");
  PlayerPrefs::SetString("_lastBouns", "yesterday");
  PlayerPrefs::SetInt("_tablespunlock", 5);  // an int where text belongs
  testing::internal::CaptureStderr();
  LocalPlayer::LoadLocalPlayer();
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(LocalPlayer::balance, 50000);
  EXPECT_EQ(LocalPlayer::level, 0);
  EXPECT_EQ(LocalPlayer::levelProgress, 0.f);
  EXPECT_TRUE(LocalPlayer::isSoundEnabled);
  EXPECT_EQ(LocalPlayer::lastBounsTime, engine::Time::Now() - hours(24));
  EXPECT_EQ(LocalPlayer::TableSPUnlockNO, 1);
  EXPECT_NE(log.find("\"_balance\" holds \"abc\""), std::string::npos) << log;
  EXPECT_NE(log.find("\"_lastBouns\""), std::string::npos) << log;
}

TEST_F(ProfileTest, FirstRunImportsTheOldPreferenceFileOnce) {
  WriteLegacyFile(kLegacyXml);
  LocalPlayer::LoadLocalPlayer();
  EXPECT_EQ(LocalPlayer::balance, 250000);
  EXPECT_EQ(LocalPlayer::level, 12);

  WriteLegacyFile(R"(<map><int name="BALANCE" value="1" /></map>)");
  Relaunch();
  EXPECT_EQ(LocalPlayer::balance, 250000);
  EXPECT_EQ(LocalPlayer::level, 12);
}

TEST_F(ProfileTest, ImportIsDurableWithoutALaterSave) {
  WriteLegacyFile(kLegacyXml);
  LocalPlayer::LoadLocalPlayer();
  Relaunch();  // killed before any save of its own
  EXPECT_EQ(LocalPlayer::balance, 250000);
  EXPECT_EQ(LocalPlayer::level, 12);
}

TEST_F(ProfileTest, DamagedOldFilesAreSkipped) {
  struct Case {
    const char* xml;
    std::int64_t balance;
    std::int64_t level;
  };
  const Case cases[] = {
      {"<map><int name=\"BALANCE\" value=\"250000\"", 50000, 0},  // not well-formed
      {"", 50000, 0},
      {"<map><int name=\"BALANCE\" value=\"lots\" /><int name=\"currentlevel\" value=\"3\" /></map>", 50000, 3},
      {"<map><int name=\"BALANCE\" value=\"-5\" /></map>", 0, 0},
      {"<map><int name=\"BALANCE\" /><int name=\"CurrentLevel\" value=\"4\" /></map>", 50000, 0},
  };
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    LocalPlayer::ResetToUnloaded();
    WriteLegacyFile(c.xml);
    testing::internal::CaptureStderr();
    LocalPlayer::LoadLocalPlayer();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(LocalPlayer::balance, c.balance) << c.xml;
    EXPECT_EQ(LocalPlayer::level, c.level) << c.xml;
    EXPECT_EQ(PlayerPrefs::GetString("_firstTime"), "False") << c.xml;
  }
}

TEST_F(ProfileTest, NotificationsOffAsksToCancelThem) {
  int cancels = 0;
  LocalPlayer::SetOnNotificationsOff([&] { ++cancels; });
  LocalPlayer::LoadLocalPlayer();
  EXPECT_EQ(cancels, 0);
  PlayerPrefs::SetString("_notifications", "False");
  Relaunch();
  EXPECT_EQ(cancels, 1);
  LocalPlayer::SetOnNotificationsOff(nullptr);
}

TEST_F(ProfileTest, AppendProgressLevelsUpFromFullProgressOnly) {
  LocalPlayer::LoadLocalPlayer();
  int levelUps = 0;
  auto onLevelUp = [&] { ++levelUps; };
  LocalPlayer::levelProgress = 99.9f;
  LocalPlayer::AppendProgress(40, onLevelUp);
  EXPECT_EQ(levelUps, 0);
  EXPECT_EQ(LocalPlayer::levelProgress, 40.f);
  LocalPlayer::levelProgress = 100.f;
  LocalPlayer::AppendProgress(7, onLevelUp);
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(LocalPlayer::levelProgress, 7.f);
}

}  // namespace
