// Classification and the three pay ladders, one row per hand.
#include <gtest/gtest.h>

#include "TestHands.h"
#include "crazy4/Scoring.h"

namespace crazy4 {
namespace {

struct LadderCase {
  const char* hand;
  std::int32_t points;
  std::int32_t queens;
  float super;
};

class ScoringLadders : public ::testing::TestWithParam<LadderCase> {};

TEST_P(ScoringLadders, ClassifiesHand) {
  const LadderCase& c = GetParam();
  const auto hand = test::Cards(c.hand);
  EXPECT_EQ(Scoring::CalculatePoints(hand), c.points);
  EXPECT_EQ(Scoring::CalculateQueensPoints(hand), c.queens);
  EXPECT_EQ(Scoring::CalculateSuperPoints(hand), c.super);
}

constexpr auto S = Scoring::STRAIGHT;
constexpr auto SF = Scoring::STRAIGHTFLUSH;
constexpr auto F = Scoring::FLUSH;

INSTANTIATE_TEST_SUITE_P(
    Hands, ScoringLadders,
    ::testing::Values(
        // A straight found in a wrapped window, and a straight holding a pair.
        LadderCase{"9S 8H 8D 7C 6S", S, S, 2.0f}, LadderCase{"9S 9H 8D 7C 6S", S, S, 2.0f},
        LadderCase{"AS KH 4D 3C 2S", S, S, 2.0f}, LadderCase{"AS 5H 4D 3C 2S", S, S, 2.0f},
        LadderCase{"2S 9H 4D AC 3S", S, S, 2.0f}, LadderCase{"AS 4H 3D 2C 2S", S, S, 2.0f},
        LadderCase{"AS KH QD JC 9S", S, S, 2.0f},
        // No straight runs round the corner K-A-2.
        LadderCase{"AS KH QD 3C 2S", -1, -1, -1.0f}, LadderCase{"KS AH 2D 3C 7S", -1, -1, -1.0f},
        // Straight flushes, the ace low one included; a straight whose suited four are not in
        // sequence is a flush, which ranks above a straight.
        LadderCase{"AS 2S 3S 4S 9H", SF, SF, 16.0f}, LadderCase{"AH 5H 4H 3H 2H", SF, SF, 16.0f},
        LadderCase{"KS QS JS TS 2H", SF, SF, 16.0f}, LadderCase{"6H 7H 8H 9H 9S", SF, SF, 16.0f},
        LadderCase{"5H 6H 7H 8S 9H", F, F, 2.5f},
        // Flushes of five and of four cards; three of a suit is nothing.
        LadderCase{"KS QS JS 9S 2S", F, F, 2.5f}, LadderCase{"2S KS 9H QS JS", F, F, 2.5f},
        LadderCase{"KS QS JS 9H 2H", -1, -1, -1.0f},
        // Pairs: Queens Up pays from queens up only; two pair pays whatever its ranks.
        LadderCase{"JS JH 9D 5C 2S", 2, -1, -1.0f}, LadderCase{"QS QH 9D 5C 2S", 2, 2, -1.0f},
        LadderCase{"AS AH 9D 5C 2S", 2, 2, -1.0f}, LadderCase{"4S 4H 9D 9C 2S", 3, 3, -1.0f},
        LadderCase{"2S 2H 3D 3C 5S", 3, 3, -1.0f},
        // Three and four of a kind; a full house counts as its three.
        LadderCase{"7S 7H 7D KC 2S", 9, 9, 3.0f}, LadderCase{"7S 7H 7D KC KS", 9, 9, 3.0f},
        LadderCase{"AS AH AD AC 2S", 51, 51, 201.0f}, LadderCase{"KS KH KD KC 2S", 51, 51, 31.0f},
        LadderCase{"AS QH 9D 5C 3S", -1, -1, -1.0f}));

TEST(ScoringRanks, PairAndThreeRanks) {
  EXPECT_EQ(Scoring::pointIndexcheckPAIR(test::Cards("3S QH 9D QC 2S")), 12);
  EXPECT_EQ(Scoring::pointIndexcheckThreePair(test::Cards("AS 5H AD 3C AC")), 14);
  // Off their class: the highest pair of two pair; 0 when no rank is held that often.
  EXPECT_EQ(Scoring::pointIndexcheckPAIR(test::Cards("4S 4H 9D 9C 2S")), 9);
  EXPECT_EQ(Scoring::pointIndexcheckPAIR(test::Cards("AS QH 9D 5C 3S")), 0);
  EXPECT_EQ(Scoring::pointIndexcheckThreePair(test::Cards("QS QH 9D 5C 2S")), 0);
}

TEST(ScoringInput, LeavesTheHandAsGiven) {
  const auto hand = test::Cards("2S 9H 4D AC 3S");
  auto copy = hand;
  Scoring::CalculatePoints(copy);
  Scoring::CalculateSuperPoints(copy);
  EXPECT_EQ(test::Text(copy), test::Text(hand));
}

}  // namespace
}  // namespace crazy4
