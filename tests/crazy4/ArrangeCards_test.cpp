// The deck, and the deal with its bias toward the player after a run of dealer wins. Every test
// seeds the shared generator, so each runs the same deals every time.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "TestHands.h"
#include "crazy4/ArrangeCards.h"
#include "crazy4/Rules.h"
#include "crazy4/Scoring.h"
#include "engine/Random.h"

namespace crazy4 {
namespace {

constexpr int kDeals = 2000;

// The deal is one run of ten cards: the player's five come first and the dealer's five last.
Hand PlayerOf(const ArrangeCards::Deal& deal) { return Hand(deal.cards).first(5); }
Hand DealerOf(const ArrangeCards::Deal& deal) { return Hand(deal.cards).last(5); }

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
  engine::Random::Seed(11);
  // No dealer wins takes the fair path and five take the biased one, so cards must stay distinct
  // in both.
  for (std::int32_t wins : {0, 5}) {
    for (int i = 0; i < 200; ++i) {
      const auto cards = ArrangeCards::getBiasedValue(wins);
      ASSERT_EQ(cards.size(), 10u);
      std::set<std::pair<int, int>> distinct;
      for (const auto& card : cards) distinct.insert({card.index, card.suit});
      EXPECT_EQ(distinct.size(), 10u) << test::Text(cards);
    }
  }
}

TEST(Deal, ReplaysFromTheSameSeed) {
  engine::Random::Seed(42);
  const auto first = ArrangeCards::getBiasedValue(5);
  engine::Random::Seed(42);
  // Two different entry points are compared on purpose: from one seed they must draw from the
  // generator in the same way, or the hands would drift apart.
  const auto again = ArrangeCards::ArrangeDeal(5);
  EXPECT_EQ(test::Text(again.cards), test::Text(first));
}

TEST(Deal, NeverBiasedBeforeTwoDealerWins) {
  engine::Random::Seed(7);
  for (std::int32_t wins : {0, 1}) {
    int favoured = 0;
    for (int i = 0; i < kDeals; ++i) {
      const auto deal = ArrangeCards::ArrangeDeal(wins);
      EXPECT_FALSE(deal.biased);
      // A fair deal is taken as it falls, with no second try.
      EXPECT_EQ(deal.attempts, 1);
      favoured += FavoursPlayer(deal) ? 1 : 0;
    }
    // A fair deal gives the player a winning two pair or better only now and then.
    EXPECT_LT(favoured, kDeals / 5) << wins << " dealer wins";
  }
}

TEST(Deal, AlwaysBiasedFromFiveDealerWins) {
  engine::Random::Seed(8);
  for (std::int32_t wins : {5, 6, 40}) {
    for (int i = 0; i < kDeals / 4; ++i) {
      const auto deal = ArrangeCards::ArrangeDeal(wins);
      EXPECT_TRUE(deal.biased);
      // A count above the limit means the retries ran out, and such a deal no longer promises to
      // favour the player. The assertion therefore stops the test before that promise is checked.
      ASSERT_LE(deal.attempts, ArrangeCards::MAXBIASEDATTEMPTS) << "200 retries failed, most unlikely";
      EXPECT_TRUE(FavoursPlayer(deal)) << test::Text(deal.cards);
    }
  }
}

TEST(Deal, BiasChanceGrowsWithTheRun) {
  engine::Random::Seed(9);
  // Each dealer win after the first adds a quarter: (3 - 1) * 0.25 = 0.5. The same rule gives 0 at
  // one win and certainty at five, which the two tests above cover.
  const std::pair<std::int32_t, double> expected[] = {{2, 0.25}, {3, 0.5}, {4, 0.75}};
  for (const auto& [wins, chance] : expected) {
    int biased = 0;
    for (int i = 0; i < kDeals; ++i) {
      const auto deal = ArrangeCards::ArrangeDeal(wins);
      biased += deal.biased ? 1 : 0;
      if (deal.biased && deal.attempts <= ArrangeCards::MAXBIASEDATTEMPTS) {
        EXPECT_TRUE(FavoursPlayer(deal)) << test::Text(deal.cards);
      }
    }
    // With 2000 deals the share has a standard deviation of about 0.011 at most, so a margin of
    // 0.05 is wide enough for chance but still separates the steps of 0.25.
    EXPECT_NEAR(static_cast<double>(biased) / kDeals, chance, 0.05) << wins << " dealer wins";
  }
}

}  // namespace
}  // namespace crazy4
