// Session review figures: a table of rounds with known coach values, worked out by hand, and a
// 10,000-round session on the coach's own values where coins won equal the best play's
// expectation less the mistakes plus luck, exactly.
#include <random>

#include "DealtCards.h"
#include "coach/SessionFigures.h"
#include "coach/VideoPokerCoach.h"

namespace coach {
namespace {

// Keeps the expected amounts as exact fractions, so the figures can be compared with EXPECT_EQ and
// no tolerance.
CoinFraction F(WideInt numerator, std::int64_t denominator) { return CoinFraction::Of(numerator, denominator); }

// The best and chosen values are coins expected back, stake included: a best of 10 on a stake of
// 10 is a net expectation of 0.
ReviewRound Round(std::int64_t staked, std::int64_t credited, CoinFraction best, CoinFraction chosen) {
  return {staked, credited, best, chosen};
}

// Stakes and credits both total 25, so no coins are won. The best plays return 10 + 70/47 + 5/3 =
// 1855/141, less 25 gives -1670/141. The choices return 1654/141, and 25 less that is the luck,
// 1871/141.
TEST(SessionFiguresTest, KnownRoundsGiveTheFiguresWorkedOutByHand) {
  const ReviewRound rounds[] = {
      Round(10, 20, F(10, 1), F(9, 1)),     // a cheap mistake, then luck
      Round(10, 0, F(70, 47), F(50, 47)),   // costs 20/47 of a coin
      Round(5, 5, F(5, 3), F(5, 3)),        // the best play
  };
  auto f = ReviewSession(rounds).value();
  EXPECT_EQ(f.rounds, 3u);
  EXPECT_EQ(f.coinsWon, 0);
  EXPECT_EQ(f.bestExpected, F(-1670, 141));
  EXPECT_EQ(f.mistakes, F(67, 47));
  EXPECT_EQ(f.luck, F(1871, 141));
  // Over 141 this is -1670 - 201 + 1871 = 0, the coins won.
  EXPECT_EQ(*Add(*Subtract(f.bestExpected, f.mistakes), f.luck), CoinFraction{f.coinsWon});
  // The chosen return as a share of the best return, both before the stake is taken off; the
  // common 141 cancels.
  EXPECT_NEAR(f.achievedPercent, 1654.0 / 1855.0 * 100, 1e-9);
  ASSERT_EQ(f.costliest.size(), 2u);  // the best play costs nothing and is not listed
  EXPECT_EQ(f.costliest[0].round, 0u);
  EXPECT_EQ(f.costliest[0].cost, F(1, 1));
  EXPECT_EQ(f.costliest[1].round, 1u);
  EXPECT_EQ(f.costliest[1].cost, F(20, 47));
  // Running net totals after each round: 20 - 10, then 0 - 10, then 5 - 5.
  EXPECT_EQ(f.coinsLine, (std::vector<double>{10, 0, 0}));
  EXPECT_NEAR(f.bestLine.back(), -1670.0 / 141, 1e-12);
  EXPECT_NEAR(f.chosenLine[0], -1, 1e-12);
}

// With nothing played there is no best return to divide by, and the percentage is defined as 100.
TEST(SessionFiguresTest, NoRoundsAndTheThreeCostliestOfMany) {
  auto none = ReviewSession({}).value();
  EXPECT_EQ(none.rounds, 0u);
  EXPECT_EQ(none.achievedPercent, 100);
  EXPECT_TRUE(none.coinsLine.empty());

  std::vector<ReviewRound> rounds;
  // The value lost in each round equals the listed cost, so the 3 in round 0 comes fourth and
  // drops out.
  for (int cost : {3, 9, 1, 9, 5}) rounds.push_back(Round(100, 0, F(50, 1), F(50 - cost, 1)));
  auto f = ReviewSession(rounds).value();
  ASSERT_EQ(f.costliest.size(), 3u);
  EXPECT_EQ(f.costliest[0].round, 1u);  // equal costs: the earlier round first
  EXPECT_EQ(f.costliest[1].round, 3u);
  EXPECT_EQ(f.costliest[2].round, 4u);
}

TEST(SessionFiguresTest, TheMarkIsACostOfAtLeastOnePercentOfTheStake) {
  struct Case {
    std::int64_t staked;
    CoinFraction best, chosen;
    bool marked;
  } cases[] = {
      {100, F(50, 1), F(49, 1), true},          // exactly 1%
      {100, F(50, 1), F(4901, 100), false},     // 0.99%
      {5, F(5, 1), F(5 * 47 - 3, 47), true},    // 3/47 of a coin on 5: 1.28%
      {5, F(5, 1), F(5 * 47 - 2, 47), false},   // 2/47: 0.85%
      {10, F(7, 1), F(7, 1), false},            // the best play
  };
  // The credited amount is 0 in every row, so the mark is tested on the stake and the two values
  // alone.
  for (const auto& c : cases) EXPECT_EQ(CostlyChoice({c.staked, 0, c.best, c.chosen}), c.marked) << c.staked;
}

TEST(SessionFiguresTest, TenThousandRoundsOnTheCoachsValuesAddUpExactly) {
  const VideoPokerCoach coach(videopoker::GameType::JacksOrBetter, 5);
  // The fixed seed repeats the same numbers on each run. The expected total is summed in the loop,
  // so it follows whatever deals come out.
  std::mt19937 random(2027);
  std::vector<ReviewRound> rounds;
  std::int64_t won = 0;
  for (int i = 0; i < 10000; ++i) {
    std::array<int, 52> deck{};
    for (int c = 0; c < 52; ++c) deck[static_cast<std::size_t>(c)] = c;
    std::shuffle(deck.begin(), deck.end(), random);
    std::array<int, 5> dealt{deck[0], deck[1], deck[2], deck[3], deck[4]};
    HoldValues values = coach.ValuesByHold(dealt);
    // Sorting needs a copy: values must stay in mask order, because values[held] below looks up
    // the chosen hold by its bits.
    HoldValues ranked = values;
    SortBestFirst(ranked);
    unsigned held = random() % 32;
    std::int64_t stake = 5 * (1 + static_cast<std::int64_t>(random() % 1000));
    // About one round in four pays 1 to 9 times the stake, whatever was held, so luck has to
    // absorb the whole difference.
    std::int64_t credited = (random() % 4 == 0) ? stake * (1 + static_cast<std::int64_t>(random() % 9)) : 0;
    rounds.push_back({stake, credited, CoinFraction::Times(stake, ranked[0].value),
                      CoinFraction::Times(stake, values[held].value)});
    won += credited - stake;
  }
  auto f = ReviewSession(rounds).value();
  EXPECT_EQ(f.coinsWon, won);
  CoinFraction rebuilt = *Add(*Subtract(f.bestExpected, f.mistakes), f.luck);
  EXPECT_EQ(rebuilt, CoinFraction{won});
  // No hold is worth more than the best one, so the summed cost cannot be negative.
  EXPECT_GE(f.mistakes, CoinFraction{});
  EXPECT_NEAR(f.coinsLine.back(), static_cast<double>(won), 1e-6);
  // The line holds doubles and the figure is an exact fraction, so the tolerance grows with the
  // size of the sum.
  EXPECT_NEAR(f.bestLine.back(), f.bestExpected.ToDouble(), 1e-6 * std::abs(f.bestExpected.ToDouble()) + 1e-6);
  EXPECT_LT(f.achievedPercent, 100);
}

// Both signs are covered because rounding by adding a half and flooring would turn -5/2 into -2.
TEST(SessionFiguresTest, RoundingToCoinsGoesHalfAwayFromZero) {
  struct Case {
    CoinFraction value;
    std::int64_t coins;
  } cases[] = {{F(5, 2), 3}, {F(-5, 2), -3}, {F(7, 3), 2}, {F(-7, 3), -2}, {F(0, 1), 0}, {F(1, 3), 0}};
  for (const auto& c : cases) EXPECT_EQ(c.value.RoundedCoins(), c.coins) << c.value.ToDouble();
}

}  // namespace
}  // namespace coach
