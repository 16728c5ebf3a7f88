// The tournament's screens as a player meets them, against the real server: the rank panel's
// tournament tab lists the players by stack with the player's own row, rank and time left, and
// last week's final standings once the week has turned; the fair-play panel opened from it
// shows what the server committed to, a changed seed reveals the old one (whose SHA-256 is the
// commitment shown before), a change the server refuses (a round open, a seed of a control
// character) leaves the panel and the typed text as they were with the server's reason, and
// without the server both say they need it. Pictures go to the screenshot folder.
#include <openssl/evp.h>

#include "LiveHubFlow.h"
#include "PngWriter.h"
#include "ScreenshotFolder.h"
#include "core/CommonExtensions.h"
#include "core/DateTimeText.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Time.h"
#include "engine/sdl/Backend.h"
#include "online/CoreWebAPI.h"
#include "online/DeviceCredentials.h"
#include "online/FairPlayPanel.h"
#include "online/HomeSceneRank.h"
#include "online/TournamentEntry.h"

namespace {

using online::FairPlayPanel;

const std::string kFair = "RankPanel/Panel/FairPlay";
const std::string kDetails = kFair + "/Board/Details";

// The SHA-256 of the bytes that `hex` spells, as hex: what a commitment is of its seed.
std::string Sha256OfHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out.push_back(kDigits[digest[i] >> 4]);
    out.push_back(kDigits[digest[i] & 15]);
  }
  return out;
}

class TournamentScreens : public LiveHubFlow {
 protected:
  TournamentScreens() { driver = app::HeadlessDriver(PngWriter()); }
  void Shoot(const std::string& name) { Do("screenshot " + (ScreenshotFolder() / name).string()); }

  // The rank panel's tournament tab, from the hub.
  void OpenTournamentTab() {
    Do("tap HomeCanvas/ButtonRow/rank");
    Do("tap leaderBoardPanel/Board/more");
    Do("tap RankPanel/Panel/Board/Tabs/TournamentTab");
    ASSERT_TRUE(Shown("RankPanel/Panel/Board/Tournament/fairPlay"));
  }
  void OpenFairPlay() {
    OpenTournamentTab();
    Do("tap RankPanel/Panel/Board/Tournament/fairPlay");
    ASSERT_TRUE(Shown(kFair));
  }
  // The seeds as the server tells this device's player.
  servertest::HttpReply ServerSeeds() {
    return server.Call("GET", "/tournament/seed", "", {{"Authorization", online::DeviceCredentials::Authorization()}});
  }
  servertest::Headers Mine() { return {{"Authorization", online::DeviceCredentials::Authorization()}}; }
  // One Jacks or Better round through the tournament's routes, for `auth`'s player.
  void PlayRound(const servertest::Headers& auth, int stake, int multiplier) {
    const std::string start = "{\"game\":\"jacks\",\"stake\":" + std::to_string(stake) +
                              ",\"multiplier\":" + std::to_string(multiplier) + "}";
    auto started = server.Call("POST", "/tournament/rounds", start, auth);
    ASSERT_EQ(started.status, 200) << started.body;
    auto ended = server.Call("POST", "/tournament/rounds/" + std::to_string(started.json["id"].get<std::int64_t>()) + "/act",
                             R"({"hold":[0,1]})", auth);
    ASSERT_EQ(ended.status, 200) << ended.body;
  }
  // This device uploads its profile now, as it does after a round.
  void SyncNow() {
    auto id = engine::GameObject::Find("HomeCanvas")->StartRoutine(online::CoreWebAPI::Get().UpdateUserSeesion());
    ASSERT_TRUE(WaitFor([id] { return !engine::detail::IsRunning(id); })) << "the sync did not end";
  }
  // The rows of a tournament list as the screen shows them: name and stack text.
  std::vector<std::pair<std::string, std::string>> Listed(const std::string& container) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& row : ShownChildren(DumpOf(container)))
      rows.emplace_back(TextNamed(row, "playername"), TextNamed(row, "playerbalance"));
    return rows;
  }
  static std::vector<std::pair<std::string, std::string>> Expected(const engine::json::Json& rows) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& row : rows)
      out.emplace_back(row["name"], "$" + core::CommonExtensions::ToKMB(row["stack"].get<std::int64_t>()));
    return out;
  }
  // Back on the weekly tab, the header and the card are the device's again; then the tournament's.
  void ExpectTheDevicesHeaderOnTheWeeklyTab() {
    Do("tap RankPanel/Panel/Board/Tabs/WeeklyTab");
    EXPECT_EQ(TextAt("RankPanel/Panel/Board/balanceCaption"), "BALANCE");
    EXPECT_EQ(TextAt("RankPanel/Panel/Board/balance"), core::CommonExtensions::ToKMBT(core::LocalPlayer::Get().balance));
    EXPECT_TRUE(Shown("RankPanel/Panel/Board/Card/otherPlayerLevel"));
    Do("tap RankPanel/Panel/Board/Tabs/TournamentTab");
  }
  std::string Typed() {
    return engine::GameObject::Find(kDetails + "/ClientSeed")->GetComponent<engine::InputField>()->text();
  }
};

TEST_F(TournamentScreens, TheTabListsThePlayersByStackWithTheOwnRowAndLastWeeksStandings) {
  const auto alice = OtherPlayer("Alice", 900000);
  const auto bob = OtherPlayer("Bob", 300000);
  PlayRound(alice.Auth(), 100, 1);
  PlayRound(bob.Auth(), 1000, 5);
  BootToHub();
  core::LocalPlayer::Get().name = "Me";
  SyncNow();
  PlayRound(Mine(), 200, 1);
  auto standings = server.Call("GET", "/tournament/ranking", "", Mine());
  ASSERT_EQ(standings.status, 200) << standings.body;
  ASSERT_EQ(standings.json["rows"].size(), 3u);

  OpenTournamentTab();
  const std::string tab = "RankPanel/Panel/Board/Tournament";
  const std::string list = tab + "/TThisWeek/Scroll/TGlobalContainer";
  ASSERT_TRUE(WaitFor([&] { return Listed(list).size() == 3 && !Shown("RankPanel/Panel/loadingtext"); }))
      << TextAt(tab + "/TThisWeek/EmptyLine");
  Do("wait 0.6");  // the countdown ticks
  EXPECT_EQ(Listed(list), Expected(standings.json["rows"]));
  EXPECT_FALSE(Shown(tab + "/TThisWeek/EmptyLine"));
  const auto rows = ShownChildren(DumpOf(list));
  EXPECT_EQ(rows[0]["sprite"], "button/gold");
  EXPECT_EQ(rows[2]["sprite"], "button/bronze");
  const std::int64_t myRank = standings.json["rank"];
  ASSERT_GE(myRank, 1);
  EXPECT_EQ(TextNamed(rows[static_cast<std::size_t>(myRank - 1)], "playername"), "Me");
  EXPECT_EQ(rows[static_cast<std::size_t>(myRank - 1)]["children"][2]["color"], "#ffff00ff") << "the own row is marked";
  EXPECT_EQ(TextAt(tab + "/Tournmentrank/playerrank"), "#" + std::to_string(myRank));
  EXPECT_EQ(TextAt(tab + "/Tournmentrank/playerbalance"),
            "$" + core::CommonExtensions::ToKMB(standings.json["stack"].get<std::int64_t>()));
  auto ends = core::DateTimeText::Parse(standings.json["weekEnds"].get<std::string>());
  ASSERT_TRUE(ends);
  auto [clock, days] = online::HomeSceneRank::TimeLeftTexts(*ends - std::chrono::days(7), engine::Time::Now());
  EXPECT_EQ(TextAt("RankPanel/Panel/Board/dayLeftText"), days);
  EXPECT_EQ(TextAt("RankPanel/Panel/Board/timeLeftText"), clock);
  // The leader's card opens by itself, with the tournament stack.
  Do("wait 2.5");
  EXPECT_EQ(TextAt("RankPanel/Panel/Board/Card/otherPlayerName"), standings.json["rows"][0]["name"]);
  EXPECT_EQ(TextAt("RankPanel/Panel/Board/Card/otherPlayerBalance"),
            "$" + core::CommonExtensions::ToKMBT(standings.json["rows"][0]["stack"].get<std::int64_t>()));
  // The header shows the player's tournament stack, and the card keeps only what the tournament knows.
  EXPECT_EQ(TextAt("RankPanel/Panel/Board/balanceCaption"), "STACK");
  EXPECT_EQ(TextAt("RankPanel/Panel/Board/balance"),
            core::CommonExtensions::ToKMBT(standings.json["stack"].get<std::int64_t>()));
  for (const char* line : {"otherPlayerLevel", "otherRoundsPlayedNo", "otherRoundsPlayedNoCaption", "otherHandsWonNO",
                           "otherHandsWonNOCaption", "otherRewardsCompleteNo", "otherRewardsCompleteNoCaption"})
    EXPECT_FALSE(Shown(std::string("RankPanel/Panel/Board/Card/") + line)) << line;
  Shoot("tournament-this-week.png");
  Do("tap " + tab + "/TInnerTabs/LastWeekTab");
  EXPECT_EQ(TextAt(tab + "/TLastWeek/EmptyLine"), online::HomeSceneRank::kNoLastWeek);

  // A week on, the week's list is empty and last week's keeps the final standings.
  ASSERT_TRUE(server.Restart("2026-12-30T16:00:00Z"));
  online::CoreWebAPI::Get().urlTournamentRanking = server.BaseUrl() + "/tournament/ranking";
  Do("now 2026-12-30T17:00:00+01:00");
  Do("tap RankPanel/Panel/Board/Tabs/WeeklyTab");
  Do("tap RankPanel/Panel/Board/Tabs/TournamentTab");
  ASSERT_TRUE(WaitFor([&] { return Shown(tab + "/TThisWeek/EmptyLine"); }));
  EXPECT_EQ(TextAt(tab + "/TThisWeek/EmptyLine"), online::HomeSceneRank::kNoEntrants);
  EXPECT_EQ(TextAt(tab + "/Tournmentrank/playerbalance"), "NOT ENTERED");
  EXPECT_EQ(TextAt("RankPanel/Panel/Board/balance"), core::CommonExtensions::ToKMBT(online::TournamentEntry::kEntryStack))
      << "a player not entered starts with the entry stack";
  ExpectTheDevicesHeaderOnTheWeeklyTab();
  ASSERT_TRUE(WaitFor([&] { return Shown(tab + "/TThisWeek/EmptyLine"); }));
  Do("tap " + tab + "/TInnerTabs/LastWeekTab");
  EXPECT_EQ(Listed(tab + "/TLastWeek/Scroll/TLastWeekContainer"), Expected(standings.json["rows"]));
  EXPECT_FALSE(Shown(tab + "/TLastWeek/EmptyLine"));
  Shoot("tournament-last-week.png");
}

TEST_F(TournamentScreens, FairPlayShowsTheCommitmentsAndAChangedSeedRevealsTheOldOne) {
  BootToHub();
  OpenFairPlay();
  ASSERT_TRUE(WaitFor([] { return Shown(kDetails); })) << "the seeds did not arrive: " << TextAt(kFair + "/Board/NoticeBand/Notice");
  auto before = ServerSeeds();
  ASSERT_EQ(before.status, 200);
  EXPECT_EQ(TextAt(kDetails + "/ActiveCommitment"), before.json["activeCommitment"]);
  EXPECT_EQ(TextAt(kDetails + "/NextCommitment"), before.json["nextCommitment"]);
  EXPECT_EQ(Typed(), before.json["clientSeed"]);
  EXPECT_EQ(TextAt(kDetails + "/Nonce"),
            "Rounds dealt with these seeds: 0. Each round's number (its nonce, from 0) goes into its deal.");
  EXPECT_TRUE(Shown(kDetails + "/NothingRevealed"));
  EXPECT_FALSE(Shown(kDetails + "/Revealed"));
  EXPECT_FALSE(Shown(kFair + "/Board/NoticeBand/Notice"));
  Shoot("fair-play-committed.png");

  Do("type " + kDetails + "/ClientSeed my lucky seed");
  Do("tap " + kDetails + "/change");
  ASSERT_TRUE(WaitFor([] { return Shown(kDetails + "/Revealed"); })) << TextAt(kFair + "/Board/NoticeBand/Notice");
  EXPECT_EQ(TextAt(kFair + "/Board/NoticeBand/Notice"), FairPlayPanel::kChanged);
  const std::string revealed = TextAt(kDetails + "/Revealed/RevealedSeed");
  EXPECT_EQ(Sha256OfHex(revealed), before.json["activeCommitment"]) << "the revealed seed is the one committed to";
  EXPECT_EQ(TextAt(kDetails + "/Revealed/RevealedCommitment"),
            "It was committed as: " + before.json["activeCommitment"].get<std::string>());
  EXPECT_EQ(TextAt(kDetails + "/Revealed/RevealedUse"),
            "Used with your seed \"" + before.json["clientSeed"].get<std::string>() + "\": no round was dealt with it.");
  // The next seed, committed before the new client seed was known, is now the active one.
  EXPECT_EQ(TextAt(kDetails + "/ActiveCommitment"), before.json["nextCommitment"]);
  EXPECT_EQ(TextAt(kDetails + "/Revealed/RevealedCheck"), FairPlayPanel::kChecked);
  EXPECT_EQ(Typed(), "my lucky seed");
  auto after = ServerSeeds();
  EXPECT_EQ(after.json["clientSeed"], "my lucky seed");
  EXPECT_EQ(TextAt(kDetails + "/NextCommitment"), after.json["nextCommitment"]);
  EXPECT_FALSE(Shown(kDetails + "/NothingRevealed"));
  Shoot("fair-play-revealed.png");

  // Opened again, it asks afresh and still shows the revealed seed.
  Do("tap " + kFair + "/Board/back");
  EXPECT_FALSE(Shown(kFair));
  Do("tap RankPanel/Panel/Board/Tournament/fairPlay");
  ASSERT_TRUE(WaitFor([] { return Shown(kDetails + "/Revealed"); }));
  EXPECT_EQ(TextAt(kDetails + "/Revealed/RevealedSeed"), revealed);
  EXPECT_EQ(TextAt(kDetails + "/Revealed/RevealedCheck"), FairPlayPanel::kChecked);
  // The back key closes the fair-play panel alone, then the rank panel.
  Do("key back");
  EXPECT_FALSE(Shown(kFair));
  EXPECT_TRUE(Shown("RankPanel/Panel"));
  Do("key back");
  EXPECT_FALSE(Shown("RankPanel/Panel"));
}

TEST_F(TournamentScreens, ASeedTheServerRefusesShowsItsReasonAndKeepsWhatWasTyped) {
  BootToHub();
  OpenFairPlay();
  ASSERT_TRUE(WaitFor([] { return Shown(kDetails); }));
  const std::string shown = TextAt(kDetails + "/ActiveCommitment");
  const std::string typed = "lucky\xC2\x85seed";  // a control character in the middle
  Do("type " + kDetails + "/ClientSeed " + typed);
  Do("tap " + kDetails + "/change");
  ASSERT_TRUE(WaitFor([] { return Shown(kFair + "/Board/NoticeBand/Notice"); }));
  EXPECT_EQ(TextAt(kFair + "/Board/NoticeBand/Notice"), "\"clientSeed\" should be 1 to 64 printable characters");
  EXPECT_EQ(Typed(), typed);
  EXPECT_EQ(TextAt(kDetails + "/ActiveCommitment"), shown);
  EXPECT_EQ(ServerSeeds().json["activeCommitment"], shown) << "nothing rotated";
  EXPECT_TRUE(engine::GameObject::Find(kDetails + "/change")->GetComponent<engine::Button>()->interactable);
  Shoot("fair-play-refused.png");
}

// A change while a tournament round is open waits for the round: the server's reason shows,
// and once the round is finished the change reveals the seed that dealt it.
TEST_F(TournamentScreens, WhileARoundIsOpenTheSeedStaysAndOnceItIsDoneItIsRevealed) {
  BootToHub();
  auto started = server.Call("POST", "/tournament/rounds", R"({"game":"jacks","stake":100,"multiplier":1})", Mine());
  ASSERT_EQ(started.status, 200) << started.body;
  OpenFairPlay();
  ASSERT_TRUE(WaitFor([] { return Shown(kDetails); }));
  EXPECT_EQ(TextAt(kDetails + "/Nonce"),
            "Rounds dealt with these seeds: 1. Each round's number (its nonce, from 0) goes into its deal.");
  const std::string shown = TextAt(kDetails + "/ActiveCommitment");
  Do("type " + kDetails + "/ClientSeed after the round");
  Do("tap " + kDetails + "/change");
  ASSERT_TRUE(WaitFor([] { return Shown(kFair + "/Board/NoticeBand/Notice"); }));
  const auto refused = server.Call("POST", "/tournament/seed", R"({"clientSeed":"x"})", Mine());
  ASSERT_EQ(refused.status, 409);
  EXPECT_EQ(TextAt(kFair + "/Board/NoticeBand/Notice"), refused.json["message"]);
  EXPECT_EQ(TextAt(kDetails + "/ActiveCommitment"), shown);
  EXPECT_EQ(Typed(), "after the round");
  Shoot("fair-play-round-open.png");

  auto ended = server.Call("POST", "/tournament/rounds/" + std::to_string(started.json["id"].get<std::int64_t>()) + "/act",
                           R"({"hold":[]})", Mine());
  ASSERT_EQ(ended.status, 200) << ended.body;
  Do("tap " + kDetails + "/change");
  ASSERT_TRUE(WaitFor([] { return Shown(kDetails + "/Revealed"); }));
  EXPECT_EQ(Sha256OfHex(TextAt(kDetails + "/Revealed/RevealedSeed")), shown);
  EXPECT_TRUE(TextAt(kDetails + "/Revealed/RevealedUse").ends_with("\" for rounds 0 to 0."))
      << TextAt(kDetails + "/Revealed/RevealedUse");
  EXPECT_EQ(ServerSeeds().json["clientSeed"], "after the round");
}

TEST_F(TournamentScreens, WithoutTheServerTheTabAndFairPlaySayTheyNeedIt) {
  BootToHub();
  reachability->reachable = false;  // no network at all: nothing is sent
  OpenTournamentTab();
  const std::string tab = "RankPanel/Panel/Board/Tournament";
  EXPECT_EQ(TextAt(tab + "/TThisWeek/EmptyLine"), online::HomeSceneRank::kTournamentNeedsServer);
  EXPECT_FALSE(Shown("RankPanel/Panel/loadingtext"));
  EXPECT_EQ(TextAt(tab + "/Tournmentrank/playerrank"), "#--");
  EXPECT_EQ(TextAt(tab + "/Tournmentrank/playerbalance"), "NOT ENTERED");
  EXPECT_EQ(TextAt("RankPanel/Panel/Board/balance"), "--") << "the stack is not known without the server";
  ExpectTheDevicesHeaderOnTheWeeklyTab();
  ASSERT_TRUE(WaitFor([&] { return Shown(tab + "/TThisWeek/EmptyLine"); }));
  Do("tap " + tab + "/TInnerTabs/LastWeekTab");
  EXPECT_TRUE(Shown(tab + "/TLastWeek/EmptyLine"));
  EXPECT_FALSE(Shown(tab + "/TThisWeek"));
  Do("tap " + tab + "/TInnerTabs/ThisWeekTab");
  Shoot("tournament-offline.png");

  Do("tap RankPanel/Panel/Board/Tournament/fairPlay");
  EXPECT_EQ(TextAt(kFair + "/Board/NoticeBand/Notice"), FairPlayPanel::kNeedsServer);
  EXPECT_FALSE(Shown(kDetails));
  Shoot("fair-play-offline.png");

  // A network, but the server is down: the request fails and says the same.
  Do("tap " + kFair + "/Board/back");
  reachability->reachable = true;
  server.Process().Stop();
  Do("tap RankPanel/Panel/Board/Tournament/fairPlay");
  EXPECT_EQ(TextAt(kFair + "/Board/NoticeBand/Notice"), FairPlayPanel::kAsking);
  ASSERT_TRUE(WaitFor([] { return TextAt(kFair + "/Board/NoticeBand/Notice") == FairPlayPanel::kNeedsServer; }));
  EXPECT_FALSE(Shown(kDetails));
}

}  // namespace
