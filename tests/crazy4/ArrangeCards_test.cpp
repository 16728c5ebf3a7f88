// The deck, and the deal with its bias toward the player after a run of dealer wins. Every deal
// has its own round key from a fixed seed, so each test runs the same deals every time.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "TestHands.h"
#include "crazy4/ArrangeCards.h"
#include "crazy4/Rules.h"
#include "crazy4/Scoring.h"
#include "rules/DealStream.h"

namespace crazy4 {
namespace {

constexpr int kDeals = 2000;

// The deal is one run of ten cards: the player's five come first and the dealer's five last.
Hand PlayerOf(const ArrangeCards::Deal& deal) { return Hand(deal.cards).first(5); }
Hand DealerOf(const ArrangeCards::Deal& deal) { return Hand(deal.cards).last(5); }

// What a biased deal promises: the player ahead with two pair to three of a kind.
// The deal of round `nonce` under the fixed seed `seed`.
ArrangeCards::Deal DealOf(std::uint64_t seed, std::uint64_t nonce, std::int32_t dealerWins) {
  rules::DealStream stream({rules::SeedFromNumber(seed), nonce});
  return ArrangeCards::ArrangeDeal(dealerWins, stream);
}

// What a biased deal promises: the player ahead with two pair to three of a kind.
bool FavoursPlayer(const ArrangeCards::Deal& deal) {
  // Winning is not enough: a hand that scores above three of a kind fails this check even when it
  // beats the dealer.
  const std::int32_t points = Scoring::CalculatePoints(PlayerOf(deal));
  return Rules::CalculateScoreBankervsPlayer(DealerOf(deal), PlayerOf(deal)) == Rules::PLAYERWINS &&
         points >= Scoring::TWOPAIR && points <= Scoring::THREEOFAKIND;
}

TEST(Deck, HoldsEveryCardInPictureOrder) {
  const auto deck = ArrangeCards::initCards();
  ASSERT_EQ(deck.size(), 52u);
  std::set<std::string> images;
  for (int i = 0; i < 52; ++i) {
    // Pictures are numbered in blocks of 13 for spades, hearts, diamonds and clubs, each running
    // from 2 up to the king with the ace last. So d13 is 2 * 13 + 11 = 37. The ace carries 1 in
    // its image name but has index 14, which ranks it above the king.
    EXPECT_EQ(deck[i].PictureNumber(), i) << deck[i].image;
    images.insert(deck[i].image);
  }
  EXPECT_EQ(images.size(), 52u);
  EXPECT_EQ(deck[0].image, "s2");
  EXPECT_EQ(deck[12].image, "s1");
  EXPECT_EQ(deck[12].index, 14);
  EXPECT_EQ(deck[23].image, "h12");
  EXPECT_EQ(deck[37].image, "d13");
  EXPECT_EQ(deck[47].image, "c10");
  EXPECT_EQ(deck[51].image, "c1");
  EXPECT_EQ(deck[51].suit, 3);
}

TEST(Deal, GivesTenDifferentCards) {
  for (std::int32_t wins : {0, 5}) {
    for (int i = 0; i < 200; ++i) {
      const auto cards = DealOf(11, i, wins).cards;
      ASSERT_EQ(cards.size(), 10u);
      std::set<std::pair<int, int>> distinct;
      for (const auto& card : cards) distinct.insert({card.index, card.suit});
      EXPECT_EQ(distinct.size(), 10u) << test::Text(cards);
    }
  }
}

TEST(Deal, ReplaysFromTheSameKeyAlone) {
  rules::DealStream stream({rules::SeedFromNumber(42), 3});
  const auto first = ArrangeCards::getBiasedValue(5, stream);
  EXPECT_EQ(test::Text(DealOf(42, 3, 5).cards), test::Text(first));
  EXPECT_NE(test::Text(DealOf(42, 4, 5).cards), test::Text(first));
}

TEST(Deal, NeverBiasedBeforeTwoDealerWins) {
  for (std::int32_t wins : {0, 1}) {
    int favoured = 0;
    for (int i = 0; i < kDeals; ++i) {
      const auto deal = DealOf(7, i, wins);
      EXPECT_FALSE(deal.biased);
      EXPECT_EQ(deal.attempts, 1);
      favoured += FavoursPlayer(deal) ? 1 : 0;
    }
    // A fair deal gives the player a winning two pair or better only now and then.
    EXPECT_LT(favoured, kDeals / 5) << wins << " dealer wins";
  }
}

TEST(Deal, AlwaysBiasedFromFiveDealerWins) {
  for (std::int32_t wins : {5, 6, 40}) {
    for (int i = 0; i < kDeals / 4; ++i) {
      const auto deal = DealOf(8, i, wins);
      EXPECT_TRUE(deal.biased);
      ASSERT_LE(deal.attempts, ArrangeCards::MAXBIASEDATTEMPTS) << "200 retries failed, most unlikely";
      EXPECT_TRUE(FavoursPlayer(deal)) << test::Text(deal.cards);
    }
  }
}

TEST(Deal, BiasChanceGrowsWithTheRun) {
  const std::pair<std::int32_t, double> expected[] = {{2, 0.25}, {3, 0.5}, {4, 0.75}};
  for (const auto& [wins, chance] : expected) {
    int biased = 0;
    for (int i = 0; i < kDeals; ++i) {
      const auto deal = DealOf(9, i, wins);
      biased += deal.biased ? 1 : 0;
      if (deal.biased && deal.attempts <= ArrangeCards::MAXBIASEDATTEMPTS) {
        EXPECT_TRUE(FavoursPlayer(deal)) << test::Text(deal.cards);
      }
    }
    EXPECT_NEAR(static_cast<double>(biased) / kDeals, chance, 0.05) << wins << " dealer wins";
  }
}

}  // namespace
}  // namespace crazy4
