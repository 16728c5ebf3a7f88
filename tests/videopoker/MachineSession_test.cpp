// The machine session: stake limits, taking the stake, level progress by stake band.
#include <vector>

#include "MachineFixture.h"

using videopoker::CurrentGameSetup;
using videopoker::GameType;
using videopoker::LevelUpSystem;

// The loader stake of 10000 becomes both the starting bet and the table maximum, so a session
// opens at its highest stake with multiplier 1.
TEST_F(MachineSessionTest, StartsFromTheLoaderStakeAndTheProfileBalance) {
  StartSession(GameType::DoubleDoubleBonus, 10000, 77000);
  EXPECT_EQ(setup->game, GameType::DoubleDoubleBonus);
  EXPECT_EQ(setup->betAmount, 10000);
  EXPECT_EQ(setup->MaxBetAmount(), 10000);
  EXPECT_EQ(setup->increment, 1000);
  EXPECT_EQ(setup->betMultiplier, 1);
  EXPECT_EQ(setup->BalanceAmount(), 77000);
}

// For the listed stakes the step is a tenth of the stake, but it is not computed for others: 5000
// gives 0 and not 500. A caller has to expect that zero.
TEST_F(MachineSessionTest, IncrementFollowsTheTableAndIsZeroForAnUnknownStake) {
  const std::vector<std::pair<std::int64_t, std::int64_t>> cases{
      {1000, 100}, {10000, 1000}, {1000000, 100000}, {1000000000, 100000000}, {5000, 0}, {-1, 0}};
  for (const auto& [stake, increment] : cases) EXPECT_EQ(CurrentGameSetup::IncrementForTable(stake), increment) << stake;
}

TEST_F(MachineSessionTest, StakeStaysBetweenTheStepAndTheTableMaximum) {
  StartSession(GameType::JacksOrBetter, 1000);
  // The session already starts at the table maximum, so this raise must change nothing.
  setup->IncreaseBetValueCalculation();
  EXPECT_EQ(setup->betAmount, 1000);
  // Nine steps of 100 bring 1000 down to 100. The other three check that the bet stops at one step
  // and never reaches 0.
  for (int i = 0; i < 12; ++i) setup->DecreaseBetValueCalculation();
  EXPECT_EQ(setup->betAmount, 100);
  setup->IncreaseBetValueCalculation();
  setup->IncreaseBetValueCalculation();
  EXPECT_EQ(setup->betAmount, 300);
  // The max-bet control toggles: 300 -> 1000 -> 100 -> 1000.
  std::vector<std::int64_t> seen;
  // Below the maximum the control jumps to it, and at the maximum it drops to one step. The
  // earlier 300 is not remembered.
  for (int i = 0; i < 3; ++i) {
    setup->MaxBetCalculation();
    seen.push_back(setup->betAmount);
  }
  EXPECT_EQ(seen, (std::vector<std::int64_t>{1000, 100, 1000}));
}

// The multiplier wraps from 5 back to 1, which keeps it inside the range the pay tables have
// factors for.
TEST_F(MachineSessionTest, MultiplierCyclesOneToFive) {
  StartSession(GameType::JacksOrBetter, 1000);
  std::vector<int> seen;
  for (int i = 0; i < 6; ++i) {
    setup->BetMultiplierLevelCalculation();
    seen.push_back(setup->betMultiplier);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 1, 2}));
}

TEST_F(MachineSessionTest, TakingTheStakeRaisesTheBetEventTwiceAndCountsTheRound) {
  StartSession(GameType::JacksOrBetter, 1000);
  setup->betMultiplier = 3;
  int betEvents = 0, balanceEvents = 0;
  setup->TotalBetAmountChanged.Add([&] { ++betEvents; });
  setup->BalanceAmountChanged.Add([&] { ++balanceEvents; });
  // The total already stands at 3000, the same amount the next call will take, so both bet events
  // must be raised even though the amount ends where it began.
  setup->SetTotalBetAmount(3000);  // a previous round of the same stake
  // Clears the count so that an event from the preparing call above is not mixed with those of the
  // stake.
  betEvents = 0;
  // The stake is bet times multiplier, 1000 x 3 = 3000, and it leaves the balance at once: 50000 -
  // 3000 = 47000.
  EXPECT_EQ(setup->TotalBetCalculation(), 3000);
  EXPECT_EQ(setup->BalanceAmount(), 47000);
  EXPECT_EQ(setup->TotalBetAmount(), 3000);
  EXPECT_EQ(betEvents, 2);
  EXPECT_EQ(balanceEvents, 1);
  const auto& stats = core::GameRewards::playerStats;
  // These figures are absolute and not differences, so the shared statistics have to be at zero
  // when the test begins.
  EXPECT_EQ(stats.TRoundNo, 1);
  EXPECT_EQ(stats.TBetAmt, 3000);
  EXPECT_EQ(stats.MaxBetNo, 3000);
}

TEST_F(MachineSessionTest, NegativeTotalWinStoresZeroWithoutAnEvent) {
  StartSession(GameType::JacksOrBetter, 1000);
  int events = 0;
  setup->TotalWinAmountChanged.Add([&] { ++events; });
  // Three calls give one event: the change to 500 raises it, repeating 500 does not, and -7 is
  // stored as 0 silently. A listener therefore cannot count on hearing of that reset.
  setup->SetTotalWinAmount(500);
  setup->SetTotalWinAmount(500);
  setup->SetTotalWinAmount(-7);
  EXPECT_EQ(setup->TotalWinAmount(), 0);
  EXPECT_EQ(events, 1);
}

TEST_F(MachineSessionTest, BandFollowsTheStakeAgainstTheTableMaximum) {
  // Band 3 needs the full table maximum, so 9000 of 10000 is still band 2. Exactly half, 5000 of
  // 10000, is already band 2, while 4000 falls to band 1.
  const std::vector<std::tuple<std::int64_t, std::int64_t, int>> cases{
      {10000, 10000, 3}, {5000, 10000, 2}, {4000, 10000, 1}, {9000, 10000, 2}, {100, 1000, 1}};
  for (const auto& [bet, max, band] : cases) EXPECT_EQ(LevelUpSystem::LevelHandIndexCalculation(bet, max), band) << bet;
}

TEST_F(MachineSessionTest, HandsNeededPerBandGrowWithTheLevelUpToTwentyFive) {
  StartSession(GameType::JacksOrBetter, 1000);
  // The XP column fits 100 + 10 x level with the level held at 25, so level 30 gives 350. The hand
  // counts equal that XP divided by 10, 12 and 13, rounded down: 110 gives 11, 9 and 8.
  const std::vector<std::tuple<int, int, int, int, int>> cases{
      // level, XP, band 1, band 2, band 3
      {1, 110, 11, 9, 8},
      {10, 200, 20, 16, 15},
      {30, 350, 35, 29, 26},
  };
  for (const auto& [level, xp, low, mid, top] : cases) {
    levels->level = level;
    EXPECT_EQ(levels->TotalGames(1), low) << level;
    EXPECT_EQ(levels->XP_Required_For_Next_Level, xp) << level;
    EXPECT_EQ(levels->TotalGames(2), mid) << level;
    EXPECT_EQ(levels->TotalGames(3), top) << level;
  }
}

TEST_F(MachineSessionTest, EightTopStakeHandsCompleteLevelOneAndTheNinthRaisesIt) {
  // The profile level is set before the session starts, because the session takes its progress
  // from the profile.
  core::LocalPlayer::Get().level = 1;
  StartSession(GameType::JacksOrBetter, 1000);
  int total = 0;
  // The bet is at the table maximum, so each hand counts in band 3, where level 1 needs 8 hands: 8
  // of 8 is 100 %.
  for (int hand = 1; hand <= 8; ++hand) total = setup->CalculateLevelPercentage();
  EXPECT_EQ(total, 100);
  // Reaching 100 % does not raise the level by itself. It stays at 1 until the next hand is
  // counted.
  EXPECT_EQ(core::LocalPlayer::Get().level.get(), 1);
  EXPECT_EQ(core::LocalPlayer::Get().TotalPercentage.get(), 100);
  // The ninth hand raises the level first and is then counted towards the new one: 1 / 9 = 11.1 %,
  // cut to 11.
  EXPECT_EQ(setup->CalculateLevelPercentage(), 11);  // 1 of the 9 hands of level 2
  EXPECT_EQ(core::LocalPlayer::Get().level.get(), 2);
  // The band's count starts again at 1 and does not go on to 9, and the profile has to hold the
  // same figure.
  EXPECT_EQ(levels->playedGamesCount3, 1);
  EXPECT_EQ(core::LocalPlayer::Get().CountOfplayedGamesHand3.get(), 1);
}

TEST_F(MachineSessionTest, BandsFillOnTheirOwnAndTheTotalIsCapped) {
  core::LocalPlayer::Get().level = 1;
  StartSession(GameType::JacksOrBetter, 1000);
  // Changing the bet between hands moves the count to another band: 100 of 1000 is band 1, and the
  // full 1000 is band 3.
  setup->betAmount = 100;  // band 1: 11 hands
  for (int hand = 0; hand < 6; ++hand) setup->CalculateLevelPercentage();
  setup->betAmount = 1000;  // band 3: 8 hands
  int total = 0;
  // Each band adds its own share: 6 / 11 and 4 / 8 come to 104.5 %. Only the sum is cut to 100,
  // and the two counts keep their real values.
  for (int hand = 0; hand < 4; ++hand) total = setup->CalculateLevelPercentage();
  EXPECT_EQ(total, 100);  // 54.5 % + 50 %, capped
  EXPECT_EQ(levels->playedGamesCount1, 6);
  EXPECT_EQ(levels->playedGamesCount3, 4);
}

TEST_F(MachineSessionTest, ProgressIsReadBackFromTheProfile) {
  core::LocalPlayer::Get().level = 1;
  StartSession(GameType::JacksOrBetter, 1000);
  for (int hand = 0; hand < 3; ++hand) setup->CalculateLevelPercentage();
  // Starting a second session on the saved profile must restore the three hands, so the fourth one
  // gives 4 / 8 = 50 % and not 1 / 8.
  core::LocalPlayer::Get().SaveLocalPlayer();
  StartSession(GameType::JacksOrBetter, 1000);
  EXPECT_EQ(levels->playedGamesCount3, 3);
  EXPECT_EQ(setup->CalculateLevelPercentage(), 50);
}
