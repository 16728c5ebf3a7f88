// Tournament rounds in the device's history, against the real server: rounds played through the
// tournament's routes are recorded as the tournament desk records them, listed with their
// TOURNAMENT tag, and their VERIFY says the seed is still secret (a round played at a machine in
// the tournament mode too); once FAIR PLAY changes seeds
// (or any seed answer reveals it) the history fills in the server seed and VERIFY recomputes the
// round on the device; a forged record is refused naming what differs. The exported history goes
// through the real `pelmora --export-history` and `pelmora-verify`. Rounds the device never saw
// end (played on another device, finished by the server after a day) come into the history when
// PLAY enters the mode, each once, in order, and verify too, with every seed revealed since (seeds
// changed twice on another device). Pictures go to the screenshot folder.
#include <sys/wait.h>

#include <cstdio>

#include "LiveHubFlow.h"
#include "PngWriter.h"
#include "ScreenshotFolder.h"
#include "core/DateTimeText.h"
#include "core/RoundHistory.h"
#include "core/TournamentDesk.h"
#include "core/TournamentRecord.h"
#include "engine/Button.h"
#include "engine/sdl/Backend.h"
#include "home/ReplayPanel.h"
#include "home/RoundViews.h"
#include "online/CoreWebAPI.h"
#include "online/DeviceCredentials.h"
#include "records/TournamentRound.h"

namespace {

using core::RoundHistory;

const std::string kFair = "RankPanel/Panel/FairPlay";
const std::string kDetails = kFair + "/Board/Details";
const std::string kRows = "HistoryPanel/Board/List/Content/Row";

struct Ran {
  int exitCode = -1;
  std::string output;
};

// Runs a program of this build, its standard output and error together.
Ran RunProgram(const std::string& command) {
  Ran ran;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return ran;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) ran.output += buffer;
  const int status = pclose(pipe);
  ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

class TournamentVerify : public LiveHubFlow {
 protected:
  TournamentVerify() { driver = app::HeadlessDriver(PngWriter()); }
  // The hub, its history in the data folder as the game keeps it.
  void OpenHub() {
    BootToHub();
    RoundHistory::Shared().Open(std::filesystem::path(dataDir) / "rounds.db");
  }
  void Shoot(const std::string& name) { Do("screenshot " + (ScreenshotFolder() / name).string()); }
  servertest::Headers Mine() { return {{"Authorization", online::DeviceCredentials::Authorization()}}; }

  // A round through the tournament's routes with the player's token, as another device plays it.
  servertest::HttpReply PlayThroughRoutes(const std::string& start, const std::string& act) {
    auto started = server.Call("POST", "/tournament/rounds", start, Mine());
    EXPECT_EQ(started.status, 200) << started.body;
    auto ended = server.Call(
        "POST", "/tournament/rounds/" + std::to_string(started.json["id"].get<std::int64_t>()) + "/act", act, Mine());
    EXPECT_EQ(ended.status, 200) << ended.body;
    return ended;
  }
  // The same, recorded as the desk records a closed answer.
  rules::RoundRecord PlayAndRecord(const std::string& start, const std::string& act) {
    const auto ended = PlayThroughRoutes(start, act);
    std::string error;
    auto answer = engine::json::Read<online::TournamentRoundAnswer>(ended.body, &error);
    EXPECT_TRUE(answer) << error;
    if (!answer) return {};
    RoundHistory::Shared().Add(core::TournamentRecordOf(*answer, ""));
    return RoundHistory::Shared().Page(0, 1).at(0);
  }
  // PLAY on the tournament tab, from the hub; the choice of games opens.
  void EnterTheMode() {
    Do("tap HomeCanvas/ButtonRow/rank");
    Do("tap leaderBoardPanel/Board/more");
    Do("tap RankPanel/Panel/Board/Tabs/TournamentTab");
    Do("tap RankPanel/Panel/Board/Tournament/play");
    ASSERT_TRUE(WaitFor([] { return Shown("RankPanel/Panel/TournamentChoice"); })) << "the mode did not open";
  }
  // From the choice, a round at Jacks or Better of 1,000 a hand keeping the cards `holds`
  // ("14": the first and the fourth), then back at the hub.
  void PlayAtJacks(const std::string& holds) {
    Do("tap RankPanel/Panel/TournamentChoice/Board/Machines");
    Do("tap JacksOrBetter");
    Do("tap 1000");
    Do("wait 0.6");
    const auto ready = [](const char* control) {
      return [control] {
        auto* object = engine::GameObject::Find(control);
        return object && object->activeInHierarchy() && object->GetComponent<engine::Button>()->interactable;
      };
    };
    Do("tap Deal");
    ASSERT_TRUE(WaitFor(ready("Draw"))) << "the deal did not end";
    for (char slot : holds) Do(std::string("tap Card") + slot);
    Do("tap Draw");
    ASSERT_TRUE(WaitFor(ready("Deal"))) << "the draw did not end";
    Do("tap Back");
    Do("tap YES Button");
    Do("wait 0.1");
    ASSERT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "HomeScene");
    Do("wait 2");  // the hub starts
  }
  // The server's tournament ids of the history's rounds, oldest first.
  static std::vector<std::int64_t> TournamentRoundsOldestFirst() {
    std::vector<std::int64_t> ids;
    for (const auto& round : RoundHistory::Shared().Page(0, 100)) ids.insert(ids.begin(), round.tournament.round);
    return ids;
  }
  // VERIFY on the replay of the history's row `row` (0: the newest), from the hub.
  std::string VerifyRow(int row) {
    Do("tap history");
    Do("tap " + kRows + std::to_string(row));
    EXPECT_TRUE(Shown("ReplayPanel/Board/verify"));
    EXPECT_FALSE(Shown("ReplayPanel/Board/review")) << "a tournament round has no session review";
    Do("tap ReplayPanel/Board/verify");
    EXPECT_TRUE(Shown("ReplayPanel/Board/Verdict"));
    return TextAt("ReplayPanel/Board/Verdict");
  }
  void CloseHistory() {
    Do("tap ReplayPanel/Board/back");
    Do("tap HistoryPanel/Board/back");
  }
  void ChangeSeedsInFairPlay() {
    Do("tap HomeCanvas/ButtonRow/rank");
    Do("tap leaderBoardPanel/Board/more");
    Do("tap RankPanel/Panel/Board/Tabs/TournamentTab");
    Do("tap RankPanel/Panel/Board/Tournament/fairPlay");
    ASSERT_TRUE(WaitFor([] { return Shown(kDetails); })) << TextAt(kFair + "/Board/NoticeBand/Notice");
    Do("type " + kDetails + "/ClientSeed after the round");
    Do("tap " + kDetails + "/change");
    ASSERT_TRUE(WaitFor([] { return Shown(kDetails + "/Revealed"); })) << TextAt(kFair + "/Board/NoticeBand/Notice");
    Do("key back");
    Do("key back");
  }
  // The history exported by the real game program, then checked by the real verifier.
  Ran ExportAndVerify(const std::string& name) {
    const std::string file = (std::filesystem::path(dataDir) / name).string();
    const Ran exported = RunProgram(std::string(PELMORA_BIN) + " --export-history " + file + " --data-dir " + dataDir);
    EXPECT_EQ(exported.exitCode, 0) << exported.output;
    return RunProgram(std::string(PELMORA_VERIFY_BIN) + " " + file);
  }
};

TEST_F(TournamentVerify, ARoundVerifiesOnItsHistoryRowOnceFairPlayRevealsItsSeed) {
  OpenHub();
  const rules::RoundRecord machine = PlayAndRecord(R"({"game":"jacks","stake":1000,"multiplier":5})", R"({"hold":[0,1]})");
  const rules::RoundRecord table = PlayAndRecord(R"({"game":"crazy4","table":0,"ante":50,"queensUp":20})", R"({"play":1})");
  ASSERT_TRUE(machine.IsTournament() && table.IsTournament());
  EXPECT_EQ(machine.balanceBefore, 50'000) << "the week's entry stack";
  EXPECT_EQ(table.balanceBefore, machine.balanceAfter) << "the stack runs on from round to round";

  Do("tap history");
  for (int row : {0, 1}) EXPECT_TRUE(Shown(kRows + std::to_string(row) + "/Tournament")) << row;
  EXPECT_EQ(TextAt(kRows + "1/Stake"), "5K chips");
  Shoot("history-tournament-rows.png");
  Do("tap HistoryPanel/Board/back");
  EXPECT_NE(VerifyRow(1).find("Not verifiable yet"), std::string::npos);
  EXPECT_TRUE(ShowsText("change seeds in FAIR PLAY"));
  Shoot("history-verify-waiting.png");
  // The replay runs as for any round; its amounts are the tournament stack's chips.
  for (int step = 0; step < 3; ++step) Do("tap ReplayPanel/Board/next");
  EXPECT_FALSE(Shown("ReplayPanel/Board/Verdict")) << "the answer goes with its step";
  EXPECT_EQ(TextAt("ReplayPanel/Board/Detail"), "Won " + home::AmountText(machine, machine.win) +
                                                   "; tournament stack 50K chips to " +
                                                   home::AmountText(machine, machine.balanceAfter) + ".");
  Shoot("history-tournament-replay-result.png");
  CloseHistory();
  const Ran waiting = ExportAndVerify("before-reveal.jsonl");
  EXPECT_EQ(waiting.exitCode, 0) << waiting.output;
  EXPECT_NE(waiting.output.find("0 rounds agree with the rules; 2 tournament rounds wait for their server seed"),
            std::string::npos)
      << waiting.output;
  EXPECT_NE(waiting.output.find("tournament round " + std::to_string(machine.tournament.round)), std::string::npos)
      << waiting.output;

  ChangeSeedsInFairPlay();
  for (const auto& round : RoundHistory::Shared().Page(0, 2))
    EXPECT_FALSE(round.tournament.serverSeed.empty()) << "round " << round.id << " did not learn its server seed";
  for (int row : {0, 1}) {
    const std::string verdict = VerifyRow(row);
    EXPECT_EQ(verdict.rfind("Verified: ", 0), 0u) << verdict;
    EXPECT_NE(verdict.find(machine.tournament.commitment), std::string::npos) << "names the commitment checked";
    if (row == 1) Shoot("history-verify-verified.png");
    CloseHistory();
  }
  const Ran verified = ExportAndVerify("after-reveal.jsonl");
  EXPECT_EQ(verified.exitCode, 0) << verified.output;
  EXPECT_NE(verified.output.find("2 rounds agree with the rules"), std::string::npos) << verified.output;

  // A record whose pay was raised after the round: the seeds do not deal it.
  rules::RoundRecord forged = RoundHistory::Shared().Page(machine.id + 1, 1).at(0);
  forged.pays[0] += 4000;
  forged.win += 4000;
  forged.balanceAfter += 4000;
  RoundHistory::Shared().Add(forged);
  const std::string refused = VerifyRow(0);
  EXPECT_EQ(refused.rfind("Not verified: the stages' pays are recorded as '" + std::to_string(forged.pays[0]) +
                              "' but the rules give '" + std::to_string(forged.pays[0] - 4000) + "'",
                          0),
            0u)
      << refused;
  Shoot("history-verify-forged.png");
  CloseHistory();
  const Ran failed = ExportAndVerify("forged.jsonl");
  EXPECT_EQ(failed.exitCode, 1) << failed.output;
  EXPECT_NE(failed.output.find("line 3 (tournament round " + std::to_string(forged.tournament.round) + "): the stages' pays"),
            std::string::npos)
      << failed.output;
}

TEST_F(TournamentVerify, ASeedRevealedElsewhereIsLearntFromTheNextSeedAnswer) {
  OpenHub();
  const rules::RoundRecord round = PlayAndRecord(R"({"game":"ddb","stake":200,"multiplier":3})", R"({"hold":[4,1,2]})");
  // The seeds change on another of the player's devices; this one learns the seed when FAIR PLAY asks.
  auto rotated = server.Call("POST", "/tournament/seed", R"({"clientSeed":"elsewhere"})", Mine());
  ASSERT_EQ(rotated.status, 200) << rotated.body;
  EXPECT_TRUE(RoundHistory::Shared().Page(0, 1).at(0).tournament.serverSeed.empty());
  Do("tap HomeCanvas/ButtonRow/rank");
  Do("tap leaderBoardPanel/Board/more");
  Do("tap RankPanel/Panel/Board/Tabs/TournamentTab");
  Do("tap RankPanel/Panel/Board/Tournament/fairPlay");
  ASSERT_TRUE(WaitFor([] { return Shown(kDetails + "/Revealed"); })) << TextAt(kFair + "/Board/NoticeBand/Notice");
  EXPECT_EQ(RoundHistory::Shared().Page(0, 1).at(0).tournament.serverSeed, rotated.json["revealedSeed"]);
  Do("key back");
  Do("key back");
  EXPECT_EQ(VerifyRow(0).rfind("Verified: ", 0), 0u);
  EXPECT_EQ(round.tournament.commitment, rotated.json["revealedCommitment"]);
}

// Seeds changed twice on another device: PLAY's catch-up brings every revealed seed with the
// rounds dealt under it, so rounds of both earlier seeds verify without FAIR PLAY being opened.
TEST_F(TournamentVerify, EverySeedRevealedElsewhereComesWithThePlayCatchUp) {
  OpenHub();
  const rules::RoundRecord underA = PlayAndRecord(R"({"game":"jacks","stake":200,"multiplier":2})", R"({"hold":[0,1]})");
  auto rotate = [&](const char* clientSeed) {
    const std::string body = std::string(R"({"clientSeed":")") + clientSeed + R"("})";
    auto rotated = server.Call("POST", "/tournament/seed", body, Mine());
    EXPECT_EQ(rotated.status, 200) << rotated.body;
    return rotated.json;
  };
  const auto revealedA = rotate("second");
  const auto underB = PlayThroughRoutes(R"({"game":"crazy4","table":0,"ante":50,"queensUp":20})", R"({"play":1})");
  const auto revealedB = rotate("third");
  ASSERT_EQ(underA.tournament.commitment, revealedA["revealedCommitment"]);
  ASSERT_EQ(underB.json["commitment"], revealedB["revealedCommitment"]);

  EnterTheMode();
  Do("key back");
  Do("key back");
  const auto rounds = RoundHistory::Shared().Page(0, 2);
  ASSERT_EQ(rounds.size(), 2u);
  EXPECT_EQ(rounds[0].tournament.round, underB.json["id"].get<std::int64_t>());
  EXPECT_EQ(rounds[0].tournament.serverSeed, revealedB["revealedSeed"]) << "caught up with its seed";
  EXPECT_EQ(rounds[1].tournament.serverSeed, revealedA["revealedSeed"]) << "the round held learns its seed";
  for (int row : {0, 1}) {
    const std::string verdict = VerifyRow(row);
    EXPECT_EQ(verdict.rfind("Verified: ", 0), 0u) << "row " << row << ": " << verdict;
    EXPECT_NE(verdict.find(rounds[row].tournament.commitment), std::string::npos) << verdict;
    if (row == 1) Shoot("history-verify-seed-of-another-device.png");
    CloseHistory();
  }
}

TEST_F(TournamentVerify, ARoundPlayedAtAMachineInTheModeVerifiesOnItsHistoryRow) {
  OpenHub();
  EnterTheMode();
  PlayAtJacks("14");

  const auto played = RoundHistory::Shared().Page(0, 1);
  ASSERT_EQ(played.size(), 1u);
  ASSERT_TRUE(played[0].IsTournament()) << "the desk records the closed round";
  EXPECT_EQ(played[0].holds, (std::vector<int>{0, 3}));
  EXPECT_FALSE(Shown("SessionReviewPanel")) << "a tournament session is not reviewed";
  EXPECT_NE(VerifyRow(0).find("Not verifiable yet"), std::string::npos);
  CloseHistory();
  ChangeSeedsInFairPlay();
  const std::string verdict = VerifyRow(0);
  EXPECT_EQ(verdict.rfind("Verified: ", 0), 0u) << verdict;
  EXPECT_NE(verdict.find(played[0].tournament.commitment), std::string::npos);
  Shoot("history-machine-round-verified.png");
}

// Rounds this device never saw end (played elsewhere, or whose answer was lost) come into the
// history when PLAY enters the mode: each once, oldest first, at the time the server closed it.
TEST_F(TournamentVerify, RoundsPlayedElsewhereComeIntoTheHistoryOnceInOrderAndVerify) {
  OpenHub();
  std::vector<servertest::HttpReply> ended;
  ended.push_back(PlayThroughRoutes(R"({"game":"jacks","stake":200,"multiplier":2})", R"({"hold":[0,1]})"));
  ended.push_back(PlayThroughRoutes(R"({"game":"crazy4","table":0,"ante":50,"queensUp":20})", R"({"play":1})"));
  ended.push_back(PlayThroughRoutes(R"({"game":"twa","stake":100,"multiplier":1})", R"({"hold":[2]})"));
  ASSERT_EQ(RoundHistory::Shared().Count(), 0);

  EnterTheMode();
  std::vector<std::int64_t> expected;
  for (const auto& round : ended) expected.push_back(round.json["id"].get<std::int64_t>());
  EXPECT_EQ(TournamentRoundsOldestFirst(), expected);
  const auto rounds = RoundHistory::Shared().Page(0, 3);
  ASSERT_EQ(rounds.size(), 3u);
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    const auto& closed = ended[2 - i].json;
    EXPECT_EQ(core::DateTimeText::Parse(rounds[i].time), core::DateTimeText::Parse(closed["closedAt"].get<std::string>()))
        << "round " << rounds[i].tournament.round << " is at its closed time: " << rounds[i].time;
    EXPECT_EQ(rounds[i].balanceAfter, closed["stack"].get<std::int64_t>());
  }

  // Playing on in the mode adds that round alone; entering again adds nothing.
  PlayAtJacks("25");
  EnterTheMode();
  Do("key back");
  Do("key back");
  const auto all = TournamentRoundsOldestFirst();
  ASSERT_EQ(all.size(), 4u) << "no round twice";
  EXPECT_EQ(std::vector<std::int64_t>(all.begin(), all.begin() + 3), expected);
  EXPECT_EQ(RoundHistory::Shared().Page(0, 1).at(0).holds, (std::vector<int>{1, 4}));
  Do("tap history");
  for (int row : {0, 1, 2, 3}) EXPECT_TRUE(Shown(kRows + std::to_string(row) + "/Tournament")) << row;
  Shoot("history-caught-up-rows.png");
  Do("tap HistoryPanel/Board/back");

  ChangeSeedsInFairPlay();
  for (int row : {1, 2, 3}) {
    const std::string verdict = VerifyRow(row);
    EXPECT_EQ(verdict.rfind("Verified: ", 0), 0u) << "row " << row << ": " << verdict;
    if (row == 2) Shoot("history-caught-up-table-verified.png");
    CloseHistory();
  }
}

// A round left open is finished by the server after a day with the best choice: PLAY, coming
// back later, finds no round open and the finished one in the history, and it verifies.
TEST_F(TournamentVerify, ARoundTheServerFinishedAfterADayComesIntoTheHistory) {
  OpenHub();
  auto started = server.Call("POST", "/tournament/rounds", R"({"game":"ddb","stake":100,"multiplier":3})", Mine());
  ASSERT_EQ(started.status, 200) << started.body;
  const std::int64_t id = started.json["id"].get<std::int64_t>();

  ASSERT_TRUE(server.Restart("2026-12-24T16:00:30Z"));
  auto& api = online::CoreWebAPI::Get();
  api.urlTournamentRounds = server.BaseUrl() + "/tournament/rounds";
  api.urlTournamentRanking = server.BaseUrl() + "/tournament/ranking";
  api.urlTournamentSeed = server.BaseUrl() + "/tournament/seed";
  EnterTheMode();
  Do("key back");
  Do("key back");
  const auto finished = server.Call("GET", "/tournament/rounds/" + std::to_string(id), "", Mine());
  ASSERT_EQ(finished.json["state"], "closed") << finished.body;
  EXPECT_EQ(TournamentRoundsOldestFirst(), (std::vector<std::int64_t>{id}));
  const rules::RoundRecord round = RoundHistory::Shared().Page(0, 1).at(0);
  EXPECT_EQ(round.holds, finished.json["hold"].get<std::vector<int>>()) << "the server's best choice";
  EXPECT_EQ(core::DateTimeText::Parse(round.time), core::DateTimeText::Parse(finished.json["closedAt"].get<std::string>()));
  EXPECT_GE(*core::DateTimeText::Parse(round.time), *core::DateTimeText::Parse("2026-12-24T16:00:30Z"))
      << "a day after its deal: " << round.time;

  ChangeSeedsInFairPlay();
  const std::string verdict = VerifyRow(0);
  EXPECT_EQ(verdict.rfind("Verified: ", 0), 0u) << verdict;
}

}  // namespace
