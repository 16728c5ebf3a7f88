// The pay functions of every table, a multiplier out of range, and saturation.
#include "videopoker/PayFunctions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>

namespace videopoker {
namespace {

using W = WinningHand;
using FiveCardPay = std::function<std::int64_t(WinningHand, std::int64_t, std::int32_t)>;

// A factor is the win divided by the stake before the multiplier, so the multiplier's effect is
// already inside it and must not be applied again.
struct FiveCardRow {
  WinningHand hand;
  std::array<std::int64_t, 5> factors;  // multipliers 1..5
};

// Uses one stake of 1000, so a factor of 36 must come back as 36000. Factor m - 1 belongs to
// multiplier m, since the array starts at 0.
void CheckFiveCardTable(const FiveCardPay& pay, std::initializer_list<FiveCardRow> rows) {
  for (const FiveCardRow& row : rows) {
    for (int m = 1; m <= 5; ++m) {
      EXPECT_EQ(pay(row.hand, 1000, m), row.factors[m - 1] * 1000) << ToString(row.hand) << " x" << m;
    }
  }
}

// Every hand that is not in the table pays nothing at any multiplier.
void CheckOthersPayNothing(const FiveCardPay& pay, std::initializer_list<FiveCardRow> rows) {
  // Casting each number below kWinningHandCount to a hand relies on the enum values running from 0
  // without gaps. A new hand inside that range is checked here with no change to the test, and
  // fails if it pays without being listed.
  for (int value = 0; value < kWinningHandCount; ++value) {
    const auto hand = static_cast<WinningHand>(value);
    bool listed = false;
    for (const FiveCardRow& row : rows) listed = listed || row.hand == hand;
    if (listed) continue;
    for (int m = 1; m <= 5; ++m) EXPECT_EQ(pay(hand, 1000, m), 0) << ToString(hand);
  }
}

// Factors grow with the square of the multiplier: a full house pays 9 at 1 and 9 x 25 = 225 at 5.
// The royal flush breaks the pattern at 5, with 20000 where the square would give 6250. The list
// is built in place at namespace scope, so its elements live for the whole run, and passing it by
// value copies only a handle.
const std::initializer_list<FiveCardRow> kJacksOrBetterRows = {
    {W::RoyalFlush, {250, 1000, 2250, 4000, 20000}},
    {W::StraightFlush, {50, 200, 450, 800, 1250}},
    {W::FourOfAKind, {25, 100, 225, 400, 625}},
    {W::FullHouse, {9, 36, 81, 144, 225}},
    {W::Flush, {6, 24, 54, 96, 150}},
    {W::Straight, {4, 16, 36, 64, 100}},
    {W::ThreeOfAKind, {3, 12, 27, 48, 75}},
    {W::DoublePair, {2, 8, 18, 32, 50}},
    {W::JacksOrBetter, {1, 4, 9, 16, 25}},
};

// A hand made with a deuce is a separate enum value from its natural form, so both are listed even
// where their factors are equal. The royal flush is the exception, with 250 for the natural hand
// and 12 for the wild one. DoublePair and JacksOrBetter are absent and therefore must pay nothing
// here.
const std::initializer_list<FiveCardRow> kDeucesWildRows = {
    {W::RoyalFlush, {250, 1000, 2250, 4000, 20000}},
    {W::FourDeuces, {25, 100, 225, 400, 625}},
    {W::WildRoyalFlush, {12, 48, 108, 192, 300}},
    {W::FiveOfAKind, {9, 36, 81, 144, 225}},
    {W::StraightFlushDeuce, {6, 24, 54, 96, 150}},
    {W::StraightFlush, {6, 24, 54, 96, 150}},
    {W::FourOfAKindDeuce, {3, 12, 27, 48, 75}},
    {W::FourOfAKind, {3, 12, 27, 48, 75}},
    {W::FullHouseDeuce, {3, 12, 27, 48, 75}},
    {W::FullHouse, {3, 12, 27, 48, 75}},
    {W::FlushDeuce, {3, 12, 27, 48, 75}},
    {W::Flush, {3, 12, 27, 48, 75}},
    {W::StraightDeuce, {2, 8, 18, 32, 50}},
    {W::Straight, {2, 8, 18, 32, 50}},
    {W::ThreeOfAKindDeuce, {1, 4, 9, 16, 25}},
    {W::ThreeOfAKind, {1, 4, 9, 16, 25}},
};

// Four of a kind is split by rank and kicker here, so the plain FourOfAKind value is left out and
// has to pay 0. DoublePair pays only 1, the same as JacksOrBetter, whereas the JacksOrBetter table
// gives it 2.
const std::initializer_list<FiveCardRow> kDoubleDoubleBonusRows = {
    {W::RoyalFlush, {250, 1000, 2250, 4000, 20000}},
    {W::FourAcesWithAny234, {400, 1600, 3600, 6400, 10000}},
    {W::Four2s3s4swithAce234, {160, 640, 1440, 2560, 4000}},
    {W::FourAces, {160, 640, 1440, 2560, 4000}},
    {W::Four2s3s4s, {80, 320, 720, 1280, 2000}},
    {W::StraightFlush, {50, 200, 450, 800, 1250}},
    {W::Four5sThroughKs, {50, 200, 450, 800, 1250}},
    {W::FullHouse, {9, 36, 81, 144, 225}},
    {W::Flush, {6, 24, 54, 96, 150}},
    {W::Straight, {4, 16, 36, 64, 100}},
    {W::ThreeOfAKind, {3, 12, 27, 48, 75}},
    {W::DoublePair, {1, 4, 9, 16, 25}},
    {W::JacksOrBetter, {1, 4, 9, 16, 25}},
};

// The two checks complement each other: the first proves the listed factors, the second that no
// other hand pays. Both must be given the same list.
TEST(PayFunctionsTest, JacksOrBetterTable) {
  CheckFiveCardTable(JacksOrBetterPayout::Payout, kJacksOrBetterRows);
  CheckOthersPayNothing(JacksOrBetterPayout::Payout, kJacksOrBetterRows);
}

TEST(PayFunctionsTest, DeucesWildTable) {
  CheckFiveCardTable(DeuceWildPayout::Payout, kDeucesWildRows);
  CheckOthersPayNothing(DeuceWildPayout::Payout, kDeucesWildRows);
}

TEST(PayFunctionsTest, DoubleDoubleBonusTable) {
  CheckFiveCardTable(DoubleDoubleBonusPayout::Payout, kDoubleDoubleBonusRows);
  CheckOthersPayNothing(DoubleDoubleBonusPayout::Payout, kDoubleDoubleBonusRows);
}

// A multiplier outside the range is not moved to the nearest valid one: 6 pays 0 and not the
// amount for 5.
TEST(PayFunctionsTest, MultiplierOutsideOneToFivePaysNothing) {
  for (int m : {0, -1, 6, 100}) {
    EXPECT_EQ(JacksOrBetterPayout::Payout(W::RoyalFlush, 1000, m), 0);
    EXPECT_EQ(DeuceWildPayout::Payout(W::RoyalFlush, 1000, m), 0);
    EXPECT_EQ(DoubleDoubleBonusPayout::Payout(W::FourAcesWithAny234, 1000, m), 0);
  }
}

TEST(PayFunctionsTest, RoyalFlushAtMaxBetOfTheBiggestTable) {
  EXPECT_EQ(JacksOrBetterPayout::Payout(W::RoyalFlush, 1000, 5), 20000000);
  // 20000 x 1000000000 is 2 x 10^13, far beyond 32 bits, so the product has to be formed in 64
  // bits.
  EXPECT_EQ(JacksOrBetterPayout::Payout(W::RoyalFlush, 1000000000, 5), 20000000000000);
}

TEST(PayFunctionsTest, ProductBeyondSixtyFourBitsSaturates) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  // Half the 64-bit maximum times 20000 cannot be represented. The result must stay at the
  // maximum, because a wrapped product could turn a win into a negative amount.
  EXPECT_EQ(JacksOrBetterPayout::Payout(W::RoyalFlush, kMax / 2, 5), kMax);
  EXPECT_EQ(ThreeWayActionPayout::Payout(W::RoyalFlush, kMax / 100, 1, 1), kMax);
}

// Unlike FiveCardRow, the array is indexed by stage and not by multiplier.
struct StageRow {
  WinningHand hand;
  std::array<std::int64_t, 3> factors;  // deal, draw, Draw Blue
};

TEST(PayFunctionsTest, ThreeWayActionTable) {
  // Some hands exist for part of the round only: FourAcesThree234 and the other zero-zero rows pay
  // in the third stage alone, while FourAcesWithAny234 pays in the first two. The rows made up of
  // zeros fix hands that must never pay in any stage.
  const std::initializer_list<StageRow> rows = {
      {W::RoyalFlush, {4000, 800, 160}},
      {W::StraightFlush, {500, 100, 100}},
      {W::FourAcesWithAny234, {1000, 400, 0}},
      {W::Four2s3s4swithAce234, {400, 160, 0}},
      {W::FourAces, {400, 160, 40}},
      {W::Four2s3s4s, {200, 80, 20}},
      {W::Four5sThroughKs, {100, 50, 10}},
      {W::FullHouse, {25, 9, 4}},
      {W::Flush, {15, 6, 3}},
      {W::Straight, {9, 4, 2}},
      {W::ThreeOfAKind, {5, 3, 1}},
      {W::DoublePair, {4, 1, 0}},
      {W::JacksOrBetter, {2, 1, 0}},
      {W::PairThreeToTen, {1, 0, 0}},
      {W::FourAcesThree234, {0, 0, 4000}},
      {W::Four234ThreeA234, {0, 0, 2000}},
      {W::SevenCardStraightFlush, {0, 0, 800}},
      {W::FourOfAKindThreeOfAKind, {0, 0, 400}},
      {W::DoublePairJAUp, {0, 0, 2}},
      {W::FlushwithSevenCards, {0, 0, 0}},
      {W::None, {0, 0, 0}},
      {W::FourDeuces, {0, 0, 0}},
  };
  for (const StageRow& row : rows) {
    // Stages run from 1 to 3 in the pay function, hence the index stage - 1. The pay-table rows
    // use 0 to 2 for the same stages.
    for (int stage = 1; stage <= 3; ++stage) {
      EXPECT_EQ(ThreeWayActionPayout::Payout(row.hand, 1000, 1, stage), row.factors[stage - 1] * 1000)
          << ToString(row.hand) << " stage " << stage;
    }
    // The numbers on either side of the valid stages must pay 0, even for a hand such as the royal
    // flush that pays in each stage.
    EXPECT_EQ(ThreeWayActionPayout::Payout(row.hand, 1000, 1, 0), 0);
    EXPECT_EQ(ThreeWayActionPayout::Payout(row.hand, 1000, 1, 4), 0);
  }
  // A full house has factor 25 in the first stage, so multiplier 3 gives 25 x 3 x 1000 = 75000.
  // The squared growth of the five-card tables would give 225000.
  EXPECT_EQ(ThreeWayActionPayout::Payout(W::FullHouse, 1000, 3, 1), 75000);  // the multiplier scales linearly
}

}  // namespace
}  // namespace videopoker
