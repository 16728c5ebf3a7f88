// Round outcomes and payouts decided from the stakes and both hands, one row per situation.
#include <gtest/gtest.h>

#include "TestHands.h"
#include "crazy4/GameValues.h"
#include "crazy4/Settlement.h"

namespace crazy4 {
namespace {

// Each row gives the stakes and both hands, then the values expected of the plan. Rows are filled
// by position, so a field moved or inserted here shifts every row below.
struct RoundCase {
  const char* why;
  // Ante, Play and Super Bonus stakes, then whether Queens Up was bet and its amount.
  RoundStakes stakes;
  const char* player;
  const char* dealer;
  MainOutcome main;
  // Credits include the returned stake: 100 and 300 won at 1 to 1 give 2 x 400 = 800, a push of
  // 100 and 100 gives 200, a loss 0.
  std::int64_t mainCredit;
  const char* message;
  // Texts show the win without the stake, so a won Ante of 100 reads "$100" although 200 of the
  // credit comes from it.
  const char* anteText;  // the win texts the table shows, in its short form
  const char* playText;
  SideOutcome super;
  std::int64_t superCredit;
  const char* superText;
  // None means that nothing was settled, which is also expected when the bet flag is true but the
  // recorded amount is 0.
  SideOutcome queens;
  std::int64_t queensCredit;
  const char* queensText;
};

class Settles : public ::testing::TestWithParam<RoundCase> {};

// The suite has no name generator, so the streamed reason is what tells which row failed.
TEST_P(Settles, AmountsAndTexts) {
  const RoundCase& c = GetParam();
  const auto player = test::Cards(c.player);
  const auto dealer = test::Cards(c.dealer);
  SettlementPlan plan = Settlement::Decide(c.stakes, player, dealer);
  EXPECT_EQ(plan.main, c.main) << c.why;
  EXPECT_EQ(plan.mainCredit, c.mainCredit) << c.why;
  EXPECT_EQ(plan.message, c.message) << c.why;
  EXPECT_EQ(plan.anteText, c.anteText) << c.why;
  EXPECT_EQ(plan.playText, c.playText) << c.why;
  EXPECT_EQ(plan.super, c.super) << c.why;
  EXPECT_EQ(plan.superCredit, c.superCredit) << c.why;
  EXPECT_EQ(plan.superText, c.superText) << c.why;
  EXPECT_EQ(plan.queens, c.queens) << c.why;
  EXPECT_EQ(plan.queensCredit, c.queensCredit) << c.why;
  EXPECT_EQ(plan.queensText, c.queensText) << c.why;
  // Returned stakes count as wins here: the first row totals 800 + 100 + 0 = 900.
  EXPECT_EQ(plan.totalwins, c.mainCredit + c.superCredit + c.queensCredit) << c.why;
}

using M = MainOutcome;
using S = SideOutcome;
// Play differs from the Ante, so amounts or texts swapped between the two would show.
constexpr RoundStakes kPlayed{100, 300, 100, false, 0};
constexpr RoundStakes kPlayedOne{100, 100, 100, false, 0};

// Below a straight the Super Bonus follows the main result: returned on a win, a tie or a dealer
// who does not qualify, lost otherwise. From a straight up it pays even when the main bets lose.
// Four aces on 10 credit 10 x 201 = 2010, shown as the win of 2000, "$2K".
INSTANTIATE_TEST_SUITE_P(
    Rounds, Settles,
    ::testing::Values(
        RoundCase{"player higher pays Ante and Play at 1 to 1, Super Bonus below a straight is returned", kPlayed,
                  "AS AH 9D 7C 4S", "KS KH 8D 6C 3S", M::PlayerWins, 800, "You win.", "$100", "$300", S::Push, 100, "Push",
                  S::None, 0, ""},
        RoundCase{"a dealer below king-high does not qualify: Ante and Play pushed", kPlayedOne, "8S 8H 6D 5C 2S",
                  "QS JH 9D 7C 4S", M::DealerNotQualified, 200, "Dealer does not qualify", "Push", "Push", S::Push, 100, "Push",
                  S::None, 0, ""},
        RoundCase{"equal hands tie", kPlayedOne, "AS KH 9D 7C 4S", "AD KC 9H 7S 3H", M::Tie, 200, "It's a tie", "Push", "Push",
                  S::Push, 100, "Push", S::None, 0, ""},
        RoundCase{"dealer higher takes Ante, Play and a Super Bonus below a straight", kPlayed, "KS KH 8D 6C 3S",
                  "AS AH 9D 7C 4S", M::DealerWins, 0, "You lose.", "$0", "$0", S::Lose, 0, "$0", S::None, 0, ""},
        RoundCase{"a flush pays the Super Bonus 3 to 2 whatever the dealer holds", kPlayed, "AH JH 8H 4H 2C",
                  "KS KD QS 7C 3S", M::PlayerWins, 800, "You win.", "$100", "$300", S::Win, 250, "$150", S::None, 0, ""},
        RoundCase{"a losing straight still pays the Super Bonus", kPlayed, "9S 8H 7D 6C 2S", "QS QH QD 4C 2D",
                  M::DealerWins, 0, "You lose.", "$0", "$0", S::Win, 200, "$100", S::None, 0, ""},
        RoundCase{"four aces pay 200 to 1", {10, 10, 10, false, 0}, "AS AH AD AC 2S", "KS KH 8D 6C 3S",
                  M::PlayerWins, 40, "You win.", "$10", "$10", S::Win, 2010, "$2K", S::None, 0, ""},
        RoundCase{"Queens Up on a pair of jacks is lost", {100, 100, 100, true, 100}, "JS JH 9D 7C 4S",
                  "QS TH 8D 6C 3S", M::DealerNotQualified, 200, "Dealer does not qualify", "Push", "Push", S::Push, 100, "Push",
                  S::Lose, 0, "$0"},
        RoundCase{"Queens Up on a pair of queens pays 1 to 1", {100, 100, 100, true, 100}, "QS QH 9D 7C 4S",
                  "JS TH 8D 6C 3S", M::DealerNotQualified, 200, "Dealer does not qualify", "Push", "Push", S::Push, 100, "Push",
                  S::Win, 200, "$100"},
        RoundCase{"Queens Up on three of a kind pays 8 to 1", {100, 100, 100, true, 100}, "5S 5H 5D 7C 4S",
                  "KS TH 8D 6C 3S", M::PlayerWins, 400, "You win.", "$100", "$100", S::Win, 300, "$200", S::Win, 900, "$800"},
        RoundCase{"a fold loses Ante and Super Bonus; Queens Up is still paid", {0, 0, 0, true, 100},
                  "KS KH 9D 7C 4S", "AS AH 8D 6C 3S", M::Folded, 0, "", "$0", "$0", S::Lose, 0, "$0", S::Win, 200, "$100"},
        RoundCase{"a Queens Up record of 0 settles nothing", {100, 100, 100, true, 0}, "QS QH 9D 7C 4S",
                  "KS TH 8D 6C 3S", M::PlayerWins, 400, "You win.", "$100", "$100", S::Push, 100, "Push", S::None, 0, ""},
        RoundCase{"large wins are written in the table's short form",
                  {1000000000000, 3000000000000, 1000000000000, true, 1500000000000}, "AH JH 8H 4H 2C",
                  "KS KD QS 7C 3S", M::PlayerWins, 8000000000000, "You win.", "$1T", "$3T", S::Win, 2499999956992,
                  "$1.5T", S::Win, 7500000000000, "$6T"}));

TEST(SuperPay, TakesTheFloatProduct) {
  EXPECT_EQ(Settlement::SuperPay(100, 2.5f), 250);
  // Floats of this size lie 262144 apart, and the one nearest 2.5 trillion is 43008 below it.
  // Exact integer or double arithmetic would change this credit.
  EXPECT_EQ(Settlement::SuperPay(1000000000000, 2.5f), 2499999956992);
  // 15 x 2.5 = 37.5, and the fraction is dropped, not rounded up.
  EXPECT_EQ(Settlement::SuperPay(15, 2.5f), 37);
  // The product is far beyond 64 bits, so the credit has to stop at the maximum; converting such a
  // float directly is undefined in C++.
  EXPECT_EQ(Settlement::SuperPay(std::numeric_limits<std::int64_t>::max(), 201.f),
            std::numeric_limits<std::int64_t>::max());
}

TEST(GameValues, RacksAndMaximums) {
  EXPECT_EQ(GameValues::getchipsValues(0), (GameValues::ChipValues{10, 20, 30, 50}));
  EXPECT_EQ(GameValues::MaxValue[0], 1000);
  // Irregular racks stay as priced.
  EXPECT_EQ(GameValues::getchipsValues(14), (GameValues::ChipValues{10000, 50000, 10000, 500000}));
  // The third chip is worth more than the fourth, so the last chip of a rack is not always the
  // largest. 3000000000 also exceeds a signed 32-bit integer.
  EXPECT_EQ(GameValues::getchipsValues(28), (GameValues::ChipValues{500000000, 1000000000, 3000000000, 2000000000}));
  const GameValues::ChipValues last{1000000000000, 2000000000000, 5000000000000, 10000000000000};
  // Index 36 must have a rack of its own, while 37 and indexes out of range, negative ones
  // included, give the last rack.
  for (int outside : {36, 37, 38, -1, 1000}) {
    EXPECT_EQ(GameValues::getchipsValues(outside) == last, outside != 36) << outside;
  }
  EXPECT_EQ(GameValues::MaxValue[37], 200000000000000);
}

}  // namespace
}  // namespace crazy4
