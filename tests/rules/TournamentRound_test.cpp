// What the server's tournament needs of the rules: the round key from the server seed and the
// client seed (a vector computed apart from this code), and the best choice an abandoned round is
// finished with, on hands whose best choice is plain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/RoundRules.h"
#include "rules/TournamentKey.h"

namespace rules {
namespace {

std::vector<Card> Cards(const std::vector<std::string>& texts) {
  std::vector<Card> cards;
  for (const std::string& text : texts) cards.push_back(*CardFromText(text));
  return cards;
}

RoundRecord Dealt(const std::string& game, const std::vector<std::string>& dealt) {
  RoundRecord round;
  round.game = game;
  round.multiplier = 1;
  round.stake = 100;
  round.bets = {100, 100, 0, 0};
  round.table = game == "crazy4" ? 0 : -1;
  round.dealt = Cards(dealt);
  return round;
}

TEST(TournamentKey, IsTheHmacOfTheClientSeedUnderTheServerSeed) {
  DealSeed serverSeed{};
  serverSeed.fill(0x11);
  const RoundKey key = TournamentKey(serverSeed, "lucky 7", 12);
  EXPECT_EQ(SeedHex(key.seed), "2e21146d89180c0ac0088b2f27d2a217a2aa2f4809fa7726342169d4b0f9979c");
  EXPECT_EQ(key.nonce, 12u);
  EXPECT_NE(TournamentKey(serverSeed, "lucky 8", 12).seed, key.seed);
}

TEST(BestChoice, KeepsWhatTheExactReturnFavours) {
  const struct {
    const char* why;
    RoundRecord round;
    std::vector<int> holds;
  } cases[] = {
      {"a dealt royal flush", Dealt("jacks", {"TS", "JS", "QS", "KS", "AS"}), {0, 1, 2, 3, 4}},
      {"four to a royal over a paying pair of jacks", Dealt("jacks", {"JH", "QS", "JS", "KS", "AS"}), {1, 2, 3, 4}},
      {"the pair of jacks alone", Dealt("jacks", {"JH", "3C", "JS", "8D", "5H"}), {0, 2}},
      {"four deuces keep the deuces", Dealt("deuces", {"2C", "2D", "7H", "2H", "2S"}), {0, 1, 3, 4}},
      {"Three Way Action keeps its three of a kind", Dealt("twa", {"9C", "9D", "4H", "9H", "KS"}), {0, 1, 3}},
  };
  for (const auto& row : cases) EXPECT_EQ(BestChoiceOf(row.round).holds, row.holds) << row.why;
}

TEST(BestChoice, PlaysTheTableByTheExactExpectation) {
  EXPECT_EQ(BestChoiceOf(Dealt("crazy4", {"9H", "TH", "JH", "QH", "KH", "2C", "3C", "4C", "5C", "7D"})).play, 3)
      << "a straight flush plays three times";
  EXPECT_EQ(BestChoiceOf(Dealt("crazy4", {"2C", "3D", "4H", "6S", "8C", "AS", "AD", "KC", "KD", "QS"})).play, 0)
      << "eight high folds; the dealer's cards are never looked at";
}

}  // namespace
}  // namespace rules
