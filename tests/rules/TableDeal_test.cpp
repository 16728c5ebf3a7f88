// The table's arrangement replayed from a key, golden deals computed apart from this code. With
// five dealer wins the deal is always biased; the key below takes three shuffles (the first two
// give the player a pair of tens and queen high) and crosses many blocks of the stream.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "crazy4/ArrangeCards.h"

namespace crazy4 {
namespace {

std::string Text(const std::vector<Model::Cards>& cards) {
  std::string text;
  for (const auto& card : cards) text += (text.empty() ? "" : " ") + rules::CardText(TableCard(card));
  return text;
}

rules::RoundKey CountingKey(std::uint64_t nonce) {
  rules::RoundKey key{{}, nonce};
  std::iota(key.seed.begin(), key.seed.end(), std::uint8_t{0});
  return key;
}

TEST(TableDeal, BiasedDealRetriesUntilThePlayerIsAhead) {
  rules::DealStream stream(CountingKey(6));
  const auto deal = ArrangeCards::ArrangeDeal(5, stream);
  EXPECT_TRUE(deal.biased);
  EXPECT_EQ(deal.attempts, 3);
  EXPECT_EQ(Text(deal.cards), "2H 6H 2S 5H JH TS 3H 8S JD 8C");
  EXPECT_EQ(stream.wordsTaken(), 192u);
}

TEST(TableDeal, FairDealIsTheFirstShuffle) {
  rules::DealStream stream(CountingKey(0));
  const auto deal = ArrangeCards::ArrangeDeal(0, stream);
  EXPECT_FALSE(deal.biased);
  EXPECT_EQ(Text(deal.cards), "4D QD JC 3D 7S 4C AS 7C 4H QH");
}

TEST(TableDeal, FreshDeckCardsReadAsTheirText) {
  const auto deck = ArrangeCards::initCards();
  EXPECT_EQ(Text({deck[0], deck[12], deck[13], deck[51]}), "2S AS 2H AC");
}

}  // namespace
}  // namespace crazy4
