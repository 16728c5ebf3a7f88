// The payout of a named hand: table value plus the stake, win and loss counts, and the three
// stages of Three Way Action credited together.
#include <vector>

#include "MachineFixture.h"

using videopoker::GameType;
using videopoker::WinningHand;

// The credited amount is the table value plus the whole stake, where the stake is 1000 times the
// multiplier.
struct FiveCardCase {
  GameType game;
  WinningHand hand;
  std::int32_t multiplier;
  std::int64_t credited;
};

TEST_F(MachineSessionTest, FiveCardHandsCreditTableValuePlusStake) {
  // FourAcesWithAny234 at multiplier 2 has factor 1600, giving 1600000, and the stake of 2 x 1000
  // is added once. For a single pair of jacks, factor 1 gives 1000 + 1000 = 2000.
  const std::vector<FiveCardCase> cases{
      {GameType::JacksOrBetter, WinningHand::JacksOrBetter, 1, 2000},
      {GameType::JacksOrBetter, WinningHand::RoyalFlush, 5, 20000000 + 5000},
      {GameType::JacksOrBetter, WinningHand::DoublePair, 1, 3000},
      {GameType::DoubleDoubleBonus, WinningHand::DoublePair, 1, 2000},
      {GameType::DoubleDoubleBonus, WinningHand::FourAcesWithAny234, 2, 1600000 + 2000},
      {GameType::DeuceWild, WinningHand::FullHouse, 1, 4000},
      {GameType::DeuceWild, WinningHand::FlushDeuce, 1, 4000},
      {GameType::DeuceWild, WinningHand::FiveOfAKind, 1, 10000},
      {GameType::DeuceWild, WinningHand::StraightFlush, 1, 7000},
  };
  for (const FiveCardCase& c : cases) {
    // Each case gets its own session, so a balance or win left by the previous one cannot affect
    // it. The multiplier has to be set afterwards, since a session starts at 1.
    StartSession(c.game, 1000);
    setup->betMultiplier = c.multiplier;
    const std::int64_t before = setup->BalanceAmount();
    // The stake is not taken in this test, so the balance rises by the full credited amount. In a
    // played round the part equal to the stake only returns what TotalBetCalculation removed.
    EXPECT_EQ(payout->PayoutCalculation(c.hand), c.credited) << videopoker::ToString(c.hand);
    EXPECT_EQ(setup->TotalWinAmount(), c.credited);
    EXPECT_EQ(setup->BalanceAmount(), before + c.credited);
  }
}

TEST_F(MachineSessionTest, AWinAndALossAreCountedInTheProfileAndTheStatistics) {
  StartSession(GameType::JacksOrBetter, 1000);
  // The profile counters are compared as differences from here, so the test does not depend on
  // what the profile held before.
  const std::int64_t wins = core::LocalPlayer::Get().WinsCount, losses = core::LocalPlayer::Get().LoseCount;
  payout->PayoutCalculation(WinningHand::Flush);
  // Puts a false win in place, so that the 0 expected below can only come from the losing hand
  // clearing it.
  setup->SetTotalWinAmount(123);
  EXPECT_EQ(payout->PayoutCalculation(WinningHand::None), 0);
  EXPECT_EQ(setup->TotalWinAmount(), 0);
  // The flush credits 6000 + 1000. The loss takes nothing more, because removing the stake is the
  // job of TotalBetCalculation.
  EXPECT_EQ(setup->BalanceAmount(), 50000 + 7000);
  EXPECT_EQ(core::LocalPlayer::Get().WinsCount, wins + 1);
  EXPECT_EQ(core::LocalPlayer::Get().LoseCount, losses + 1);
  const auto& stats = core::GameRewards::playerStats;
  // One win and one loss leave both counters at 1 and not 2. MpPlayedNo is also expected to be 1
  // after a single lost Three Way Action round, where nothing was won.
  EXPECT_EQ(stats.MaxWinNo, 1);
  EXPECT_EQ(stats.MpPlayedNo, 1);
  // The amount won in the statistics includes the returned stake: 7000, not 6000.
  EXPECT_EQ(stats.TwinAmt, 7000);
}

// JacksOrBetter is a valid hand, but the DeuceWild table has no entry for it. A table value of 0
// means that the stake is not returned either.
TEST_F(MachineSessionTest, AHandThisMachineDoesNotPayIsALoss) {
  StartSession(GameType::DeuceWild, 1000);
  EXPECT_EQ(payout->PayoutCalculation(WinningHand::JacksOrBetter), 0);
  EXPECT_EQ(setup->BalanceAmount(), 50000);
}

// The five-card path must refuse this game even for a royal flush, because its wins are credited
// by the staged function alone.
TEST_F(MachineSessionTest, ThreeWayActionIsNotPaidAsAFiveCardHand) {
  StartSession(GameType::ThreeWaysAction, 1000);
  EXPECT_EQ(payout->PayoutCalculation(WinningHand::RoyalFlush), 0);
  EXPECT_EQ(setup->BalanceAmount(), 50000);
}

TEST_F(MachineSessionTest, ThreeWayActionCreditsTheWholeRoundAfterDrawBlue) {
  StartSession(GameType::ThreeWaysAction, 1000);
  const std::int64_t wins = core::LocalPlayer::Get().WinsCount, losses = core::LocalPlayer::Get().LoseCount;
  // Stage 1 earns 1000 for the low pair plus the 1000 stake, and stage 2 earns 0. Both amounts are
  // only held, so the balance stays at 50000 until stage 3 has been worked out.
  payout->PayoutCalculationThreewayAction(WinningHand::PairThreeToTen, 1);
  payout->PayoutCalculationThreewayAction(WinningHand::None, 2);
  EXPECT_EQ(setup->BalanceAmount(), 50000);
  // The third call adds its own 1000 + 1000 and returns the sum of the round, 2000 + 0 + 2000, not
  // the amount of its stage.
  EXPECT_EQ(payout->PayoutCalculationThreewayAction(WinningHand::ThreeOfAKind, 3), 4000);
  EXPECT_EQ(payout->total, (std::array<std::int64_t, 3>{2000, 0, 2000}));
  EXPECT_EQ(setup->BalanceAmount(), 54000);
  EXPECT_EQ(setup->TotalWinAmount(), 4000);
  // The round counts as one win although two stages paid, and the empty second stage does not
  // count as a loss.
  EXPECT_EQ(core::LocalPlayer::Get().WinsCount, wins + 1);
  EXPECT_EQ(core::LocalPlayer::Get().LoseCount, losses);
}

TEST_F(MachineSessionTest, ThreeLostStagesCountOneLossAndSevenCardFlushPaysNothing) {
  StartSession(GameType::ThreeWaysAction, 1000);
  const std::int64_t losses = core::LocalPlayer::Get().LoseCount;
  payout->PayoutCalculationThreewayAction(WinningHand::None, 1);
  payout->PayoutCalculationThreewayAction(WinningHand::None, 2);
  // A seven-card flush is a named hand with factor 0, so it gets no stake back and leaves the
  // round lost. The three empty stages then add one loss, not three.
  EXPECT_EQ(payout->PayoutCalculationThreewayAction(WinningHand::FlushwithSevenCards, 3), 0);
  EXPECT_EQ(core::LocalPlayer::Get().LoseCount, losses + 1);
  EXPECT_EQ(core::GameRewards::playerStats.MpPlayedNo, 1);
  EXPECT_EQ(setup->BalanceAmount(), 50000);
}

TEST_F(MachineSessionTest, ANewRoundStartsItsStageTotalsAfresh) {
  StartSession(GameType::ThreeWaysAction, 1000);
  payout->PayoutCalculationThreewayAction(WinningHand::FullHouse, 1);
  payout->PayoutCalculationThreewayAction(WinningHand::FullHouse, 2);
  payout->PayoutCalculationThreewayAction(WinningHand::FullHouse, 3);
  // Each paying stage adds the stake to its own win: (25 + 1), (9 + 1) and (4 + 1) times 1000,
  // which makes 41000.
  EXPECT_EQ(payout->grandTotal, 26000 + 10000 + 5000);
  // The call for stage 1 clears all three totals and not just its own. Otherwise the old 10000 and
  // 5000 would be credited again, so a round has to begin with stage 1.
  payout->PayoutCalculationThreewayAction(WinningHand::None, 1);
  EXPECT_EQ(payout->total, (std::array<std::int64_t, 3>{0, 0, 0}));
}
