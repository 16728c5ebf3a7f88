// The spin wheel's plan of rounds and angles, and the prize bands by level.
#include "home/SpinPlan.h"

#include <gtest/gtest.h>

#include "home/PrizeTables.h"

namespace {

using home::SpinPlan;

TEST(SpinPlan, RoundsHalvesToEven) {
  struct Case {
    float value;
    int expected;
  };
  // A value halfway between two integers goes to the even one, so 1.5 and 2.5 both give 2. Other
  // values go to the nearest integer, as 4.8 to 5.
  for (auto [value, expected] : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{3.5f, 4}, Case{7.2f, 7},
                                 Case{-0.5f, 0}, Case{-1.5f, -2}, Case{4.8f, 5}})
    EXPECT_EQ(SpinPlan::RoundToInt(value), expected) << value;
}

// From angle 0 every drawn step count ends on the segment of the published table of totals.
TEST(SpinPlan, TotalsAndSegmentsForEveryStepCount) {
  struct Case {
    int randomVal;
    float total;
    int segment;
  };
  const Case cases[] = {{15, 1260, 6}, {16, 1320, 8}, {17, 1380, 10}, {18, 1470, 1},  {19, 1560, 4},
                        {20, 1620, 6}, {21, 1680, 8}, {22, 1770, 11}, {23, 1860, 2}, {24, 1920, 4}};
  for (const Case& c : cases) {
    auto steps = SpinPlan::Steps(c.randomVal);
    float total = SpinPlan::TotalTurn(steps);
    EXPECT_EQ(total, c.total) << c.randomVal;
    // A segment is 30 degrees wide. A total of 1470 is four full turns and 30 degrees, so segment
    // 1; 1770 leaves 330, so segment 11.
    EXPECT_EQ(SpinPlan::SegmentAt(SpinPlan::RoundToInt(SpinPlan::Normalize(total))), c.segment) << c.randomVal;
  }
}

TEST(SpinPlan, SlowsDownRoundByRound) {
  auto steps = SpinPlan::Steps(18);
  // front() and back() on an empty vector are undefined, so the test has to stop here if there are
  // no steps.
  ASSERT_FALSE(steps.empty());
  EXPECT_STREQ(steps.front().clip, "spinwheelfast");
  EXPECT_FLOAT_EQ(steps.front().angles, 30);
  EXPECT_STREQ(steps.back().clip, "spinwheelslow");
  EXPECT_FLOAT_EQ(steps.back().angles, 5);
  float seconds = 0;
  // The waits add up to the length of the whole spin, which must lie strictly between 7 and 10
  // seconds.
  for (const auto& step : steps) seconds += step.wait;
  EXPECT_GT(seconds, 7);
  EXPECT_LT(seconds, 10);
}

TEST(SpinPlan, AngleOf360IsSegmentZero) {
  // A full turn wraps to the first segment rather than giving a twelfth index, and a negative
  // angle is brought up by 360.
  EXPECT_EQ(SpinPlan::SegmentAt(360), 0);
  EXPECT_EQ(SpinPlan::SegmentAt(330), 11);
  EXPECT_FLOAT_EQ(SpinPlan::Normalize(-30), 330);
}

TEST(PrizeTables, BandsOfLevels) {
  struct Case {
    int level;
    // The wheel fields hold the prizes at index 1 and index 6 of the wheel, not its first and last
    // entries.
    std::int64_t firstBonus, lastBonus, wheel1, wheel6;
  };
  // Levels 0 and 2 share the lowest band, and 15 and 900 share the highest. Bonuses rise with each
  // band but wheel prizes do not: index 1 pays 20000 at level 3 and only 6000 at level 7.
  const Case cases[] = {{0, 10, 50, 4000, 12000}, {2, 10, 50, 4000, 12000},   {3, 20, 100, 20000, 30000},
                        {7, 30, 200, 6000, 9000},          {11, 40, 300, 9000, 19000}, {14, 50, 400, 12000, 19000},
                        {15, 60, 500, 25000, 40000},       {900, 60, 500, 25000, 40000}};
  for (const Case& c : cases) {
    EXPECT_EQ(home::PrizeTables::BonusEntries(c.level).front(), c.firstBonus) << c.level;
    EXPECT_EQ(home::PrizeTables::BonusEntries(c.level).back(), c.lastBonus) << c.level;
    EXPECT_EQ(home::PrizeTables::WheelPrizes(c.level)[1], c.wheel1) << c.level;
    EXPECT_EQ(home::PrizeTables::WheelPrizes(c.level)[6], c.wheel6) << c.level;
  }
}

}  // namespace
