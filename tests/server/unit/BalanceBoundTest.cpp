// The balance bound's figures as the README gives them: the top table's round, won with four
// aces on every bet at its maximum, pays the most; a bound past 64 bits marks nothing.
#include <gtest/gtest.h>

#include "server/BalanceBound.h"

namespace {

TEST(BalanceBound, OneRoundPaysAtMostTheTopTableWonWithFourAces) {
  constexpr int64_t kTopTableMaximum = 200'000'000'000'000;
  const int64_t pay = server::LargestRoundPay();
  EXPECT_EQ(pay, 261 * kTopTableMaximum);
  EXPECT_EQ(server::UnboundedRounds(), 175);
  struct Case {
    int64_t rounds;
    int64_t bound;
  } cases[] = {{0, pay}, {-3, pay}, {2, 3 * pay}, {174, 175 * pay}, {175, 0}, {INT64_MAX, 0}};
  for (const Case& c : cases) EXPECT_EQ(server::GrowthBound(c.rounds), c.bound) << c.rounds;
}

}  // namespace
