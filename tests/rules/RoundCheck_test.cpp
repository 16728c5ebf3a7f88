// A tournament round checked as a player checks it after the reveal: a round dealt and paid by
// the rules from a known server seed verifies; each forgery (a seed that is not the committed
// one, another client seed or nonce, altered cards, pays, win or stack) is refused naming what
// differs; a round whose seed is not revealed waits. Revealing takes only the committed seed.
#include "rules/RoundCheck.h"

#include <gtest/gtest.h>

#include <functional>

#include "rules/RoundRules.h"
#include "rules/SeedCommitment.h"
#include "rules/TournamentKey.h"

namespace rules {
namespace {

DealSeed ServerSeed() { return SeedFromNumber(2027); }

// Jacks or Better at 2 x 300, holding the first two cards, dealt from the server seed with "abc"
// at nonce 6; the stack 10,000 before it.
RoundRecord Played() {
  RoundRecord round;
  round.game = "jacks";
  round.multiplier = 2;
  round.stake = 300;
  round.holds = {0, 1};
  round.key = TournamentKey(ServerSeed(), "abc", 6);
  round.balanceBefore = 10'000;
  round.tournament = {12, SeedCommitment(ServerSeed()), "abc", SeedHex(ServerSeed())};
  std::string fault;
  auto played = Recomputed(round, &fault);
  EXPECT_TRUE(played) << fault;
  return *played;
}

TEST(TournamentCheck, VerifiesTheRoundTheSeedsDeal) {
  const TournamentCheck check = CheckTournamentRound(Played());
  EXPECT_EQ(check.outcome, TournamentOutcome::Verified) << check.fault;
}

TEST(TournamentCheck, WaitsForTheReveal) {
  RoundRecord round = Played();
  round.tournament.serverSeed.clear();
  EXPECT_EQ(CheckTournamentRound(round).outcome, TournamentOutcome::Waiting);
}

TEST(TournamentCheck, RefusesEachForgeryNamingWhatDiffers) {
  const struct {
    const char* what;
    std::function<void(RoundRecord&)> forge;
    const char* named;
  } forgeries[] = {
      {"another server seed", [](RoundRecord& r) { r.tournament.serverSeed = SeedHex(SeedFromNumber(1)); },
       "not the commitment"},
      {"a seed that is no seed", [](RoundRecord& r) { r.tournament.serverSeed = "xyz"; }, "not 64 hex digits"},
      {"another commitment", [](RoundRecord& r) { r.tournament.commitment = std::string(64, '0'); },
       "not the commitment"},
      {"another client seed", [](RoundRecord& r) { r.tournament.clientSeed = "abd"; }, "the round's seed"},
      {"another round's nonce", [](RoundRecord& r) { r.key.nonce = 7; }, "the deal"},
      {"a dealt card swapped", [](RoundRecord& r) { std::swap(r.dealt[0], r.dealt[4]); }, "the deal"},
      {"a drawn card altered", [](RoundRecord& r) { r.final[4] = *CardFromText(r.final[4] == *CardFromText("AS") ? "KS" : "AS"); },
       "the draw"},
      {"a pay raised", [](RoundRecord& r) { r.pays[0] += 600; }, "the stages' pays"},
      {"a stack raised", [](RoundRecord& r) { r.balanceAfter += 1; }, "the balance after"},
  };
  for (const auto& row : forgeries) {
    RoundRecord round = Played();
    row.forge(round);
    // A nonce changed after the key was set: the key is then the one the record claims.
    if (round.key.nonce != 6) round.key = TournamentKey(ServerSeed(), "abc", round.key.nonce);
    const TournamentCheck check = CheckTournamentRound(round);
    EXPECT_EQ(check.outcome, TournamentOutcome::Differs) << row.what;
    EXPECT_NE(check.fault.find(row.named), std::string::npos) << row.what << ": " << check.fault;
  }
}

TEST(TournamentCheck, RevealTakesOnlyTheCommittedSeed) {
  RoundRecord round = Played();
  const RoundKey key = round.key;
  round.key.seed = {};
  round.tournament.serverSeed.clear();
  const RoundRecord waiting = round;
  EXPECT_FALSE(RevealServerSeed(round, SeedHex(SeedFromNumber(1))));
  EXPECT_FALSE(RevealServerSeed(round, "not hex"));
  EXPECT_EQ(round, waiting);
  ASSERT_TRUE(RevealServerSeed(round, SeedHex(ServerSeed())));
  EXPECT_EQ(round.key, key);
  EXPECT_EQ(CheckTournamentRound(round).outcome, TournamentOutcome::Verified);
}

}  // namespace
}  // namespace rules
