// The history's record of a closed tournament round, made from the server's answer: for a
// machine, Three Way Action and the table, the answer built from a round the rules deal from a
// known server seed, so the record must carry exactly that round, the tournament stack before
// and after it, and its commitment; once the seed is revealed the record checks out, and its
// JSON line reads back equal before and after the reveal.
#include "core/TournamentRecord.h"

#include <gtest/gtest.h>

#include "rules/RoundCheck.h"
#include "rules/RoundRules.h"
#include "rules/SeedCommitment.h"
#include "rules/TournamentKey.h"

namespace core {
namespace {

constexpr std::int64_t kStackBefore = 50'000;

rules::DealSeed ServerSeed() {
  rules::DealSeed seed{};
  seed.fill(0x5a);
  return seed;
}

std::vector<std::string> Texts(const std::vector<rules::Card>& cards) { return rules::CardTexts(cards); }

// A round as the rules deal and pay it from the server seed, the client seed "table 9" and `nonce`.
rules::RoundRecord Dealt(rules::RoundRecord round, std::uint64_t nonce) {
  round.key = rules::TournamentKey(ServerSeed(), "table 9", nonce);
  round.balanceBefore = kStackBefore;
  std::string fault;
  auto played = rules::Recomputed(round, &fault);
  EXPECT_TRUE(played) << fault;
  return played ? *played : round;
}

// The server's closed answer for that round.
online::TournamentRoundAnswer AnswerOf(const rules::RoundRecord& played) {
  online::TournamentRoundAnswer answer;
  answer.id = 77;
  answer.game = played.game;
  answer.state = "closed";
  answer.commitment = rules::SeedCommitment(ServerSeed());
  answer.clientSeed = "table 9";
  answer.nonce = static_cast<std::int64_t>(played.key.nonce);
  answer.stake = played.stake;
  answer.multiplier = played.multiplier;
  answer.hands = played.hands;
  answer.win = played.win;
  answer.stack = played.balanceAfter;
  if (played.IsTable()) {
    answer.table = played.table;
    answer.queensUp = played.bets.queensUp;
    answer.dealerRun = played.dealerWins;
    answer.play = played.decision;
    answer.dealt = Texts({played.dealt.begin(), played.dealt.begin() + 5});
    answer.dealer = Texts({played.dealt.begin() + 5, played.dealt.end()});
    answer.pays = {played.credits.main, played.credits.superBonus, played.credits.queensUp};
  } else {
    answer.dealt = Texts(played.dealt);
    answer.hold.assign(played.holds.begin(), played.holds.end());
    answer.final = Texts(played.final);
    answer.blue = Texts(played.blue);
    answer.pays = played.pays;
  }
  return answer;
}

rules::RoundRecord Machine(const char* game, int multiplier, std::vector<int> holds) {
  rules::RoundRecord round;
  round.game = game;
  round.multiplier = multiplier;
  round.stake = 400;
  round.holds = std::move(holds);
  return round;
}

rules::RoundRecord Table(int decision, std::int64_t queensUp, int dealerWins) {
  rules::RoundRecord round;
  round.game = "crazy4";
  round.table = 2;
  round.stake = 500;
  round.bets = {500, 500, queensUp, 500 * decision};
  round.decision = decision;
  round.dealerWins = dealerWins;
  return round;
}

TEST(TournamentRecord, CarriesTheRoundTheServerDealtWithTheStackAroundIt) {
  const struct {
    const char* what;
    rules::RoundRecord round;
    std::int64_t staked;
  } cases[] = {
      {"Jacks or Better at 5 x 400, two held", Machine("jacks", 5, {0, 3}), 2000},
      {"Double Double Bonus at 1 x 400, nothing held", Machine("ddb", 1, {}), 400},
      {"Three Way Action, three stages", Machine("twa", 1, {1, 2, 4}), 400},
      {"the table played 3x with Queens Up", Table(3, 200, 0), 500 + 500 + 200 + 1500},
      {"the table folded against a biased deal", Table(0, 0, 2), 1000},
  };
  for (std::uint64_t nonce = 0; const auto& row : cases) {
    const rules::RoundRecord played = Dealt(row.round, nonce++);
    const rules::RoundRecord record = TournamentRecordOf(AnswerOf(played), "2027-01-03T21:00:00+00:00");
    EXPECT_TRUE(record.IsTournament()) << row.what;
    EXPECT_EQ(record.tournament, (rules::TournamentDeal{77, rules::SeedCommitment(ServerSeed()), "table 9", ""}))
        << row.what;
    EXPECT_EQ(record.time, "2027-01-03T21:00:00+00:00");
    EXPECT_EQ(record.key.nonce, played.key.nonce) << row.what;
    EXPECT_EQ(record.dealt, played.dealt) << row.what;
    EXPECT_EQ(record.final, played.final) << row.what;
    EXPECT_EQ(record.blue, played.blue) << row.what;
    EXPECT_EQ(record.holds, played.holds) << row.what;
    EXPECT_EQ(record.hands, played.hands) << row.what;
    EXPECT_EQ(record.pays, played.pays) << row.what;
    EXPECT_EQ(record.bets, played.bets) << row.what;
    EXPECT_EQ(record.credits, played.credits) << row.what;
    EXPECT_EQ(record.decision, played.decision) << row.what;
    EXPECT_EQ(record.dealerWins, played.dealerWins) << row.what;
    EXPECT_EQ(record.win, played.win) << row.what;
    EXPECT_EQ(record.balanceBefore, kStackBefore) << row.what;
    EXPECT_EQ(record.balanceAfter, kStackBefore - row.staked + played.win) << row.what;

    // Before the reveal the line holds no seed and reads back as it was; after it, the record
    // carries the round's key and every step checks.
    std::string error;
    auto read = rules::ParseRoundRecord(rules::RoundRecordLine(record), &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, record) << row.what;
    EXPECT_EQ(rules::CheckTournamentRound(record).outcome, rules::TournamentOutcome::Waiting) << row.what;
    rules::RoundRecord revealed = record;
    ASSERT_TRUE(rules::RevealServerSeed(revealed, rules::SeedHex(ServerSeed()))) << row.what;
    EXPECT_EQ(revealed.key, played.key) << row.what;
    const rules::TournamentCheck check = rules::CheckTournamentRound(revealed);
    EXPECT_EQ(check.outcome, rules::TournamentOutcome::Verified) << row.what << ": " << check.fault;
    read = rules::ParseRoundRecord(rules::RoundRecordLine(revealed), &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, revealed) << row.what;
  }
}

}  // namespace
}  // namespace core
