// Every finished round is recorded: rounds played at each machine and at the table through the
// automation driver are exported as JSON lines and checked by the round verifier, which agrees
// with all of them and refuses a record whose pay was altered.
#include <fstream>
#include <functional>
#include <sstream>

#include "Crazy4Flow.h"
#include "RoundVerifier.h"
#include "VideoPokerFlow.h"
#include "app/HistoryExport.h"
#include "core/RoundHistory.h"
#include "TempDir.h"
#include "rules/MachineDeal.h"

namespace {

// The history exported through the game's export and read back as lines.
std::vector<std::string> ExportedLines() {
  // Declared before the stream, so it is destroyed after it: the folder object outlives every read
  // of the file inside it.
  TempDir folder;
  std::string error;
  const auto file = folder.path() / "rounds.jsonl";
  // A negative result counts as failure. Zero is accepted here, so an empty history gives an empty
  // vector, and callers assert the line count before they index into it.
  EXPECT_GE(app::ExportHistory(core::RoundHistory::Shared(), file, &error), 0) << error;
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

verify::Outcome Verify(const std::vector<std::string>& lines) {
  std::stringstream text;
  for (const auto& line : lines) text << line << '\n';
  return verify::CheckLines(text);
}

// Dereferences the parse result unchecked, so pass only lines known to hold a valid record.
rules::RoundRecord Read(const std::string& line) { return *rules::ParseRoundRecord(line, nullptr); }

TEST_F(VideoPokerFlow, EachMachinesRoundsAreRecordedAndVerify) {
  const std::pair<const char*, const char*> machines[] = {
      {"JacksOrBetter", "jacks"}, {"DeuceWild", "deuces"}, {"DoubleDoubleBonus", "ddb"}, {"ThreeWayAction", "twa"}};
  for (const auto& [mode, game] : machines) {
    OpenMachine(mode, "1000");
    // The std::string makes this compare text; two const char pointers would compare addresses.
    if (std::string(game) == "twa") {
      PlayRound("14");
      Do("tap Draw Blue");
      Do("wait 2");
    } else {
      PlayRound("14");
      Do("stack-deck " + std::string(game) + " AS AH AD AC KS");  // a stacked round too
      // Holding all five cards keeps the four aces and the king, so the expected hand doesn't
      // depend on what the draw would bring.
      PlayRound("12345");
    }
  }
  const std::vector<std::string> lines = ExportedLines();
  // Two rounds at each of three machines plus one at ThreeWayAction: 3 * 2 + 1 = 7. The lines come
  // in the order played, so 0 and 1 are the jacks rounds and 6 is the three-way one.
  ASSERT_EQ(lines.size(), 7u);
  const verify::Outcome outcome = Verify(lines);
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
  EXPECT_EQ(outcome.checked, 7);

  const rules::RoundRecord first = Read(lines[0]);
  EXPECT_EQ(first.game, "jacks");
  EXPECT_EQ(first.stake, 1000);
  EXPECT_FALSE(first.stacked);
  EXPECT_EQ(first.key.seed, rules::SeedFromNumber(1));
  // Card slots are tapped as 1 to 5 but recorded from 0, so "14" becomes {0, 3}. The replay below
  // takes the same holds as a bit mask: bits 0 and 3 give 0b01001.
  EXPECT_EQ(first.holds, (std::vector<int>{0, 3}));
  const auto replayed = rules::ReplayMachineRound(first.key, 0b01001).dealt;
  EXPECT_EQ(first.dealt, std::vector<rules::Card>(replayed.begin(), replayed.end()));
  EXPECT_TRUE(first.coach.present);
  // An empty best hold is legitimate, since drawing five new cards can be the best play. It is
  // wrong only together with a zero value, which would suggest the coach's answer was never filled
  // in.
  EXPECT_FALSE(first.coach.bestHolds.empty() && first.coach.bestValue.numerator == 0);
  EXPECT_EQ(first.balanceBefore - 1000 + first.win, first.balanceAfter);
  const rules::RoundRecord stacked = Read(lines[1]);
  EXPECT_TRUE(stacked.stacked);
  EXPECT_EQ(stacked.hands, (std::vector<std::string>{"FourOfAKind"}));
  // A stacked round uses up a nonce like any other, so the numbering has no gap.
  EXPECT_EQ(stacked.key.nonce, first.key.nonce + 1);
  const rules::RoundRecord threeWay = Read(lines[6]);
  EXPECT_EQ(threeWay.hands.size(), 3u);
  EXPECT_EQ(threeWay.blue.size(), 7u);
}

TEST_F(Crazy4Table, TableRoundsAreRecordedAndVerify) {
  OpenTable(3, 100000);
  Do("tap AnteBox");
  DealStacked("AS AH 9D 7C 4S", "KS KH 8D 6C 3S");
  Decide("bet3");
  Do("tap Rebet");
  Do("wait 4");
  Do("tap Deal");
  Do("wait 3");
  Decide("Fold");
  const std::vector<std::string> lines = ExportedLines();
  ASSERT_EQ(lines.size(), 2u);
  const verify::Outcome outcome = Verify(lines);
  EXPECT_EQ(outcome.exitCode, 0) << outcome.message;

  const rules::RoundRecord stacked = Read(lines[0]);
  EXPECT_EQ(stacked.game, "crazy4");
  EXPECT_EQ(stacked.table, 3);
  EXPECT_TRUE(stacked.stacked);
  EXPECT_EQ(stacked.bets, (rules::TableBets{100, 100, 0, 300}));
  EXPECT_EQ(stacked.decision, 3);
  EXPECT_EQ(stacked.win, 900);
  // The win includes returned stakes: the whole 100 + 100 + 0 + 300 = 500 comes off first, then
  // 900 is added, leaving 100400.
  EXPECT_EQ(stacked.balanceAfter, 100000 - 500 + 900);
  EXPECT_TRUE(stacked.coach.present);
  EXPECT_EQ(stacked.coach.bestPlay, 3);
  const rules::RoundRecord folded = Read(lines[1]);
  EXPECT_FALSE(folded.stacked);
  EXPECT_EQ(folded.decision, 0);
  EXPECT_EQ(folded.dealt.size(), 10u);

  // The table's fields altered, each refused with what is wrong.
  struct Alteration {
    const rules::RoundRecord& round;
    std::function<void(rules::RoundRecord&)> alter;
    const char* reason;
  };
  // The altered deals start from the folded round because its cards came from its key, while the
  // stacked round's cards were set by the driver.
  const Alteration alterations[] = {
      {stacked, [](rules::RoundRecord& r) { r.credits.main += 100; }, "credits"},
      {folded, [](rules::RoundRecord& r) { r.dealerWins = 9; }, "the deal"},  // a biased deal instead
      {folded, [](rules::RoundRecord& r) { r.key.nonce += 1; }, "the deal"},
      {stacked, [](rules::RoundRecord& r) { r.decision = 2; }, "none of the table's"},
      {stacked, [](rules::RoundRecord& r) { r.bets.superBonus = 0; }, "Super Bonus"},
      {stacked, [](rules::RoundRecord& r) { r.hands = {"Flush", "Pair"}; }, "the hands"},
  };
  for (const Alteration& alteration : alterations) {
    // A fresh copy each time, so one alteration can't hide or cause the fault expected of the
    // next.
    rules::RoundRecord record = alteration.round;
    alteration.alter(record);
    const std::string fault = verify::CheckRound(record);
    // An empty fault contains no reason, so an alteration that went unnoticed fails here too.
    EXPECT_NE(fault.find(alteration.reason), std::string::npos) << alteration.reason << ": " << fault;
  }
  EXPECT_EQ(folded.dealerWins, 0);
}

// A pause stores the round as leaving would, but the round plays on: it is recorded once, when
// it really ends, as it was played.
TEST_F(Crazy4Table, APauseMidRoundRecordsTheRoundOnceAsPlayed) {
  OpenTable(3, 100000);
  Do("tap AnteBox");
  DealStacked("AS AH 9D 7C 4S", "KS KH 8D 6C 3S");
  // The pause falls between the deal and the decision. A record written at that point would show
  // up as a second line or as a decision other than 3.
  Do("pause");
  Do("resume");
  Decide("bet3");
  const std::vector<std::string> lines = ExportedLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Read(lines[0]).decision, 3);
  EXPECT_EQ(Verify(lines).exitCode, 0);
}

TEST_F(VideoPokerFlow, AnAlteredPayIsRefusedAndNamed) {
  OpenMachine("JacksOrBetter", "1000");
  Do("stack-deck jacks JS JH 4D 7C 9S");
  PlayRound("12");
  PlayRound("");
  std::vector<std::string> lines = ExportedLines();
  ASSERT_EQ(lines.size(), 2u);
  // The untouched lines must pass first; otherwise the refusals below would prove nothing about
  // the alterations.
  ASSERT_EQ(Verify(lines).exitCode, 0);
  rules::RoundRecord altered = Read(lines[1]);
  // Pay, win and closing balance rise by the same 5000, so the record's own sums still agree. The
  // verifier has to work out the pay from the cards to notice.
  altered.pays[0] += 5000;
  altered.win += 5000;
  altered.balanceAfter += 5000;
  lines[1] = rules::RoundRecordLine(altered);
  const verify::Outcome outcome = Verify(lines);
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(outcome.message.find("line 2 (round 2)"), std::string::npos) << outcome.message;
  EXPECT_NE(outcome.message.find("pay"), std::string::npos) << outcome.message;
  lines[1] = "{not json";
  EXPECT_EQ(Verify(lines).exitCode, 2);

  // Other alterations of the unstacked round, each refused with what is wrong.
  const rules::RoundRecord played = Read(ExportedLines()[1]);
  // This round held nothing, so holds = {0} contradicts its draw, and slot 7 lies outside the five
  // slots 0 to 4. Swapping two dealt cards keeps the same hand, yet must be refused because the
  // order of the deal counts.
  const std::pair<std::function<void(rules::RoundRecord&)>, const char*> alterations[] = {
      {[](rules::RoundRecord& r) { std::swap(r.dealt[0], r.dealt[1]); }, "the deal"},
      {[](rules::RoundRecord& r) { r.key.nonce += 1; }, "the deal"},
      {[](rules::RoundRecord& r) { r.holds = {0}; }, "the draw"},
      {[](rules::RoundRecord& r) { r.balanceAfter += 1; }, "the balance after"},
      {[](rules::RoundRecord& r) { r.hands[0] = "RoyalFlush"; }, "the hands"},
      {[](rules::RoundRecord& r) { r.game = "roulette"; }, "none of jacks"},
      {[](rules::RoundRecord& r) { r.holds = {7}; }, "no slot"},
  };
  for (const auto& [alter, reason] : alterations) {
    rules::RoundRecord record = played;
    alter(record);
    EXPECT_NE(verify::CheckRound(record).find(reason), std::string::npos) << reason << ": " << verify::CheckRound(record);
  }
}

}  // namespace
