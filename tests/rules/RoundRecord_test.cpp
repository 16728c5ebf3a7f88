// The round record's JSON line: a machine round and a table round read back equal, with the keys
// other programs rely on, and lines that are not records refused with a reason.
#include "rules/RoundRecord.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace rules {
namespace {

// The result of `CardFromText` is dereferenced unchecked, so the texts given here must be valid
// cards.
std::vector<Card> Cards(std::initializer_list<const char*> texts) {
  std::vector<Card> cards;
  for (const char* text : texts) cards.push_back(*CardFromText(text));
  return cards;
}

// The numbers fit together: `blue` is the final hand plus two cards, the pays 0 + 100 + 150 make
// the win of 250, and 1000 - 3 x 50 + 250 leaves 1100. The tests below look for some of these
// values as text, such as "win":250 and [7,3], so a change here must be made there too.
RoundRecord ThreeWayRound() {
  RoundRecord record;
  record.id = 12;
  record.time = "2026-12-23T18:00:00+01:00";
  record.game = "twa";
  record.multiplier = 1;
  record.stake = 50;
  record.key = {SeedFromNumber(1), 9};
  record.dealt = Cards({"JC", "JH", "9C", "KC", "AC"});
  record.holds = {0, 1, 4};
  record.final = Cards({"JC", "JH", "7C", "QS", "AC"});
  record.blue = Cards({"JC", "JH", "7C", "QS", "AC", "2H", "AH"});
  record.hands = {"", "JacksOrBetter", "DoublePair"};
  record.pays = {0, 100, 150};
  record.win = 250;
  record.balanceBefore = 1000;
  record.balanceAfter = 1100;
  record.coach = {true, {0, 1}, 0, {7, 3}, {2, 1}};
  return record;
}

// The four bets add up to 525, and 5000 - 525 + 800 leaves 5275. The coach's fractions are
// negative and not in lowest terms, so reading back equal also shows that -5/10 is kept as written
// and not reduced to -1/2.
RoundRecord TableRound() {
  RoundRecord record;
  record.game = "crazy4";
  record.table = 4;
  record.stake = 100;
  record.key = {SeedFromNumber(2), 0};
  record.stacked = true;
  record.dealt = Cards({"2H", "6H", "2S", "5H", "JH", "TS", "3H", "8S", "JD", "8C"});
  record.hands = {"Flush", "One Pair"};
  record.bets = {100, 100, 25, 300};
  record.dealerWins = 3;
  record.decision = 3;
  record.credits = {800, 0, 0};
  record.win = 800;
  record.balanceBefore = 5000;
  record.balanceAfter = 5275;
  record.coach = {true, {}, 3, {-5, 10}, {-5, 10}};
  return record;
}

// A tournament round before its server seed is revealed: no key yet, only what it is checked by.
RoundRecord TournamentRound() {
  RoundRecord record = ThreeWayRound();
  record.key = {DealSeed{}, 4};
  record.tournament = {31, std::string(64, 'c'), "my seed", ""};
  return record;
}

TEST(RoundRecord, LinesReadBackEqual) {
  // The two seeds and the commitment are unrelated values. The line still has to read back, so
  // parsing carries them over without checking that they belong together.
  RoundRecord revealed = TournamentRound();
  revealed.key.seed = SeedFromNumber(3);
  revealed.tournament.serverSeed = SeedHex(SeedFromNumber(4));
  for (const RoundRecord& record : {ThreeWayRound(), TableRound(), TournamentRound(), revealed}) {
    std::string error;
    const std::string line = RoundRecordLine(record);
    // A line break inside the text would split one record into two lines.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const auto read = ParseRoundRecord(line, &error);
    // The assertion has to stop the test here, since the next line dereferences `read`.
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, record) << line;
  }
}

TEST(RoundRecord, LinesCarryThePublishedKeys) {
  // The line is read with the JSON library and not with `ParseRoundRecord`: a key renamed in both
  // the writer and the reader would still pass the round trip above, but fails here.
  const auto machine = nlohmann::json::parse(RoundRecordLine(ThreeWayRound()));
  EXPECT_EQ(machine["version"], 1);
  EXPECT_EQ(machine["game"], "twa");
  EXPECT_EQ(machine["seed"], SeedHex(SeedFromNumber(1)));
  EXPECT_EQ(machine["nonce"], 9);
  EXPECT_EQ(machine["stacked"], false);
  EXPECT_EQ(machine["dealt"], nlohmann::json({"JC", "JH", "9C", "KC", "AC"}));
  EXPECT_EQ(machine["final"][2], "7C");
  EXPECT_EQ(machine["blue"].size(), 7u);
  EXPECT_EQ(machine["win"], 250);
  EXPECT_EQ(machine["balanceBefore"], 1000);
  EXPECT_EQ(machine["balanceAfter"], 1100);
  EXPECT_EQ(machine["coach"]["bestValue"], nlohmann::json({7, 3}));
  EXPECT_FALSE(machine.contains("bets"));

  const auto table = nlohmann::json::parse(RoundRecordLine(TableRound()));
  EXPECT_EQ(table["dealt"].size(), 10u);
  EXPECT_EQ(table["bets"]["queensUp"], 25);
  EXPECT_EQ(table["credits"]["main"], 800);
  EXPECT_FALSE(table.contains("final"));
  EXPECT_FALSE(table.contains("multiplier"));
  EXPECT_FALSE(table.contains("tournament"));

  // A tournament round names its round and what it is checked by; its seed only once known.
  RoundRecord record = TournamentRound();
  const auto waiting = nlohmann::json::parse(RoundRecordLine(record));
  // The whole object is compared, so an additional key, such as a `serverSeed` with no text, would
  // fail as well.
  EXPECT_EQ(waiting["tournament"],
            nlohmann::json({{"round", 31}, {"commitment", std::string(64, 'c')}, {"clientSeed", "my seed"}}));
  EXPECT_FALSE(waiting.contains("seed"));
  EXPECT_EQ(waiting["nonce"], 4);
  // The reveal fills in two separate fields: the round's own seed, written at the top level, and
  // the server's seed, written inside `tournament`.
  record.key.seed = SeedFromNumber(3);
  record.tournament.serverSeed = SeedHex(SeedFromNumber(4));
  const auto revealed = nlohmann::json::parse(RoundRecordLine(record));
  EXPECT_EQ(revealed["tournament"]["serverSeed"], SeedHex(SeedFromNumber(4)));
  EXPECT_EQ(revealed["seed"], SeedHex(SeedFromNumber(3)));
}

// The line is spelled out by hand because today's writer could change along with the reader and
// hide a break. It also has no `blue` and no `coach`, so those must stay optional when reading.
TEST(RoundRecord, LinesWrittenBeforeTournamentsStillRead) {
  // A line as the first version wrote it: no tournament key.
  const std::string older =
      R"({"version":1,"id":3,"time":"2026-12-20T10:00:00+01:00","game":"jacks","multiplier":1,"stake":5,)"
      R"("seed":")" + SeedHex(SeedFromNumber(5)) +
      R"(","nonce":2,"stacked":false,"dealt":["2C","3D","4H","5S","7C"],"holds":[],)"
      R"("final":["2C","3D","4H","5S","7C"],"hands":[""],"pays":[0],"win":0,"balanceBefore":10,"balanceAfter":5})";
  std::string error;
  const auto read = ParseRoundRecord(older, &error);
  ASSERT_TRUE(read) << error;
  EXPECT_FALSE(read->IsTournament());
  EXPECT_EQ(read->key, (RoundKey{SeedFromNumber(5), 2}));
}

TEST(RoundRecord, LinesThatAreNoRecordAreRefusedWithAReason) {
  std::string good = RoundRecordLine(ThreeWayRound());
  // Replaces the first occurrence in a copy, leaving `good` as it was. `from` must occur in the
  // line: otherwise `find` gives npos and `replace` throws std::out_of_range.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string line = good;
    line.replace(line.find(from), from.size(), to);
    return line;
  };
  // Apart from the empty line, the rows stay valid JSON, so the refusal comes from the record's
  // own rules. That is why the row that drops the seed removes its comma too, and the inserted
  // `tournament` objects end with one. [7,0] is refused for its zero denominator.
  const std::pair<std::string, std::string> bad[] = {
      {"", "parse"},
      {"{}", "version"},
      {replaced("\"version\":1", "\"version\":2"), "version 2"},
      {replaced("\"JH\"", "\"XX\""), "'XX' is not a card"},
      {replaced(SeedHex(SeedFromNumber(1)), "00"), "seed"},
      {replaced("\"win\":250", "\"win\":\"lots\""), "number"},
      {replaced("[7,3]", "[7,0]"), "fraction"},
      {replaced("\"seed\":\"" + SeedHex(SeedFromNumber(1)) + "\",", ""), "seed"},
      {replaced("\"stacked\"", "\"tournament\":{\"round\":0,\"commitment\":\"\",\"clientSeed\":\"\"},\"stacked\""),
       "tournament round's number"},
      {replaced("\"stacked\"", "\"tournament\":{\"round\":5},\"stacked\""), "commitment"},
  };
  for (const auto& [line, reason] : bad) {
    std::string error;
    EXPECT_FALSE(ParseRoundRecord(line, &error)) << line;
    // The reason has to appear somewhere in the message, so the wording around it can change
    // freely.
    EXPECT_NE(error.find(reason), std::string::npos) << line << " -> " << error;
  }
}

}  // namespace
}  // namespace rules
