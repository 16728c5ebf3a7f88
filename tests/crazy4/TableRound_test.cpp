// The table's round without a scene: bets and their limits, the deal and the decision, the
// settlement booked once whichever way it is reached, and leaving in every phase, with the
// stored profile read back.
#include <gtest/gtest.h>

#include "TableProfileTest.h"
#include "core/GameRewards.h"
#include "core/LocalPlayer.h"
#include "core/StackedCards.h"
#include "crazy4/TableRound.h"
#include "engine/PlayerPrefs.h"

namespace crazy4 {
namespace {

using core::LocalPlayer;

constexpr int kRoom = 3;  // chips 100, 500, 1000, 2000

class TableRoundTest : public test::TableProfileTest {
 protected:
  // Ante 100 (and its Super Bonus) and Queens Up 100, then the stacked deal.
  void BetAndDeal(const std::string& cards) {
    ASSERT_EQ(round.PlaceBet(kAnteBox, 0), TableRound::Refusal::None);
    ASSERT_EQ(round.PlaceBet(kQueensUp, 0), TableRound::Refusal::None);
    core::StackedCards::Set("crazy4", Codes(cards));
    ASSERT_TRUE(round.Deal());
    round.OpenDecision();
  }
  void BookAll() {
    round.Plan();
    round.BookMain();
    round.BookSuper();
    round.BookQueens();
    end = round.BookRoundEnd();
  }
  // What the store holds, in a profile of its own.
  static LocalPlayer Stored() {
    LocalPlayer stored;
    stored.LoadLocalPlayer();
    return stored;
  }

  TableRound round{kRoom};
  TableRound::RoundEnd end;
};

TEST_F(TableRoundTest, AnAnteTakesTwiceTheChipAndAQueensUpOnce) {
  EXPECT_EQ(round.PlaceBet(kAnteBox, 1), TableRound::Refusal::None);
  EXPECT_EQ(round.PlaceBet(kQueensUp, 0), TableRound::Refusal::None);
  EXPECT_EQ(round.Bets().ValueOf(kAnteBox), 500);
  EXPECT_EQ(round.Bets().ValueOf(kSuperBox), 500);
  EXPECT_EQ(round.Bets().ValueOf(kQueensUp), 100);
  EXPECT_EQ(round.TotalBet(), 1100);
  EXPECT_EQ(LocalPlayer::Get().balance, 100000 - 1100);
  // The bet task counts placed chips twice.
  EXPECT_EQ(core::GameRewards::RewardsTaskVariable.Bet, 2 * 1100);
}

TEST_F(TableRoundTest, ABetTheBalanceCannotCoverIsRefusedAndTakesNothing) {
  LocalPlayer::Get().balance = 150;  // covers a Queens Up of 100, not an Ante's 2 x 100
  EXPECT_EQ(round.PlaceBet(kAnteBox, 0), TableRound::Refusal::Balance);
  EXPECT_TRUE(round.Bets().empty());
  EXPECT_EQ(LocalPlayer::Get().balance, 150);
  EXPECT_EQ(round.PlaceBet(kQueensUp, 0), TableRound::Refusal::None);
  EXPECT_EQ(LocalPlayer::Get().balance, 50);
}

TEST_F(TableRoundTest, TheLimitLooksAtTheBetsAlreadyDown) {
  const std::int64_t limit = 50000;  // table 3's maximum
  int accepted = 0;
  while (round.PlaceBet(kAnteBox, 3) == TableRound::Refusal::None) ++accepted;
  // 2 x 2000 a chip: 12 bring the bets to 48000, below the limit, so the 13th passes it.
  EXPECT_EQ(accepted, 13);
  EXPECT_GT(round.TotalBet(), limit);
  EXPECT_EQ(round.PlaceBet(kQueensUp, 0), TableRound::Refusal::TableMax);
}

TEST_F(TableRoundTest, UndoReturnsEveryBetAndADealNeedsAnAnte) {
  EXPECT_FALSE(round.Undo());
  EXPECT_FALSE(round.Deal());  // counted as a deal all the same, as the table always has
  EXPECT_EQ(Stored().GamePlayedOffline, 1);
  round.PlaceBet(kAnteBox, 2);
  round.PlaceBet(kQueensUp, 2);
  EXPECT_TRUE(round.Undo());
  EXPECT_TRUE(round.Bets().empty());
  EXPECT_EQ(LocalPlayer::Get().balance, 100000);
  EXPECT_TRUE(round.BettingPhase());
}

TEST_F(TableRoundTest, APlayedRoundCreditsEachStepOnceAndKeepsItsBetsForRebet) {
  // Aces against kings: Ante and Play 1 to 1, Super Bonus returned, Queens Up 1 to 1.
  BetAndDeal("AS AH 9D 7C 4S KS KH 8D 6C 3S");
  EXPECT_TRUE(TableRound::AllowsTripleBet(round.PlayerHand()));
  ASSERT_TRUE(round.CoversPlay(3));
  round.Play(3);
  EXPECT_EQ(LocalPlayer::Get().balance, 100000 - 300 - 300);
  BookAll();
  round.BookMain();  // a second call books nothing
  round.BookQueens();
  EXPECT_TRUE(end.ended);
  EXPECT_EQ(round.TotalWins(), 800 + 100 + 200);
  EXPECT_EQ(LocalPlayer::Get().balance, 100000 - 600 + 1100);
  const LocalPlayer stored = Stored();
  EXPECT_EQ(stored.balance, 100000 - 600 + 1100);
  EXPECT_EQ(stored.WinsCountLocal, 1);
  EXPECT_EQ(stored.GamePlayedOfflineLocal, 1);
  EXPECT_EQ(stored.BonusFoldLocalCount, 1);

  EXPECT_TRUE(round.Bets().empty());
  ASSERT_TRUE(round.CoversRebet());
  round.Rebet();
  EXPECT_EQ(round.Bets().ValueOf(kAnteBox), 100);
  EXPECT_EQ(round.Bets().ValueOf(kQueensUp), 100);
  EXPECT_FALSE(round.Bets().Contains(kPlayBox));
  EXPECT_EQ(LocalPlayer::Get().balance, 100000 + 500 - 300);
}

TEST_F(TableRoundTest, APlayBetTheBalanceCannotCoverIsNotCovered) {
  BetAndDeal("AS AH 9D 7C 4S KS KH 8D 6C 3S");
  LocalPlayer::Get().balance = 299;
  EXPECT_TRUE(round.CoversPlay(1));
  EXPECT_FALSE(round.CoversPlay(3));
}

TEST_F(TableRoundTest, AFullLevelBarCompletesTheLevelWithABonusAtTheRoundsEnd) {
  LocalPlayer::Get().level = 10;
  LocalPlayer::Get().levelProgress = 100.f;
  LocalPlayer::Get().TotalPercentage = 100;
  BetAndDeal("KS KH 9D 7C 4S AS AH 8D 6C 3S");
  round.Play(1);
  BookAll();
  EXPECT_EQ(LocalPlayer::Get().level, 11);
  EXPECT_GE(end.levelBonus, 5500);
  EXPECT_LE(end.levelBonus, 5000 + 9 * 500);
  EXPECT_EQ(Stored().balance, 100000 - 400 + 200 + end.levelBonus);  // all lost but the Queens Up
}

// Leaving in each phase, then a restart: the store holds the stakes taken and only what was
// already credited; the table takes the round up again and finishes it, counted once.
enum class Phase { Betting, Dealt, Folded, Played, MainBooked, Booked };

struct LeaveCase {
  const char* name;
  Phase phase;
  bool kept;
  std::int64_t storedBalance;  // from 100000 with Ante 100 and Queens Up 100
  std::int64_t storedPlayed, storedFolds;
  std::int64_t finalBalance;  // once finished
  std::int64_t played, wins, folds, bonusPlayed, bonusWon;
};
void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

class TableRoundLeaving : public TableRoundTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TableRoundLeaving, KeepsTheRoundToBeFinishedAfterARestart) {
  const LeaveCase& c = GetParam();
  if (c.phase == Phase::Betting) {
    round.PlaceBet(kAnteBox, 0);
    round.PlaceBet(kQueensUp, 0);
  } else {
    // Kings against a dealer who does not qualify: played, a push; the Queens Up pays 1 to 1.
    BetAndDeal("KS KH 9D 7C 4S QS JH 8D 6C 3S");
  }
  if (c.phase == Phase::Played || c.phase == Phase::MainBooked || c.phase == Phase::Booked) round.Play(1);
  if (c.phase == Phase::Folded) round.Fold();
  if (c.phase == Phase::MainBooked) {
    round.Plan();
    round.BookMain();
  }
  if (c.phase == Phase::Booked) {
    BookAll();
    EXPECT_TRUE(round.Bets().empty()) << "the round's end takes its bets";
  }
  round.Leave();
  round.Leave();
  EXPECT_TRUE(round.Left());
  EXPECT_EQ(TableRound::HasKeptRound(kRoom), c.kept);
  {
    const LocalPlayer stored = Stored();
    EXPECT_EQ(stored.balance, c.storedBalance);
    EXPECT_EQ(stored.GamePlayedOfflineLocal, c.storedPlayed);
    EXPECT_EQ(stored.FoldLocalCount, c.storedFolds);
  }

  // A restart: the profile as stored, the table opened again.
  LocalPlayer::ResetToUnloaded();
  LocalPlayer::Get().LoadLocalPlayer();
  TableRound again(kRoom);
  ASSERT_EQ(again.TakeUpKeptRound(), c.kept);
  if (c.kept) {
    EXPECT_EQ(again.Cards().size(), 10u);
    EXPECT_EQ(again.Bets().ValueOf(kQueensUp), 100);
    EXPECT_EQ(again.BettingPhase(), !again.Decided());
    if (!again.Decided()) again.Play(1);
    again.Plan();
    again.BookMain();
    again.BookSuper();
    again.BookQueens();
    EXPECT_TRUE(again.BookRoundEnd().ended);
    EXPECT_FALSE(TableRound::HasKeptRound(kRoom));
  }
  const LocalPlayer stored = Stored();
  EXPECT_EQ(stored.balance, c.finalBalance);
  EXPECT_EQ(stored.GamePlayedOfflineLocal, c.played);
  EXPECT_EQ(stored.PushCountLocal + stored.WinsCountLocal, c.wins);
  EXPECT_EQ(stored.FoldLocalCount, c.folds);
  EXPECT_EQ(stored.BonusPlayLocalCount, c.bonusPlayed);
  EXPECT_EQ(stored.BonusFoldLocalCount, c.bonusWon);
}

// Played 1x: the push returns 200, the Super Bonus below a straight 100, the Queens Up pays
// 200: 100100 in the end. Folded: only the Queens Up is paid, 99900.
INSTANTIATE_TEST_SUITE_P(
    EveryPhase, TableRoundLeaving,
    ::testing::Values(LeaveCase{"Betting", Phase::Betting, false, 100000, 0, 0, 100000, 0, 0, 0, 0, 0},
                      LeaveCase{"BeforeTheDecision", Phase::Dealt, true, 99700, 0, 0, 100100, 1, 1, 0, 1, 1},
                      LeaveCase{"AfterAFold", Phase::Folded, true, 99700, 1, 1, 99900, 1, 0, 1, 1, 1},
                      LeaveCase{"AfterPlay", Phase::Played, true, 99600, 0, 0, 100100, 1, 1, 0, 1, 1},
                      LeaveCase{"AfterTheMainBet", Phase::MainBooked, true, 99800, 1, 0, 100100, 1, 1, 0, 1, 1},
                      LeaveCase{"AfterTheRoundsEnd", Phase::Booked, false, 100100, 1, 0, 100100, 1, 1, 0, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableRoundTest, AKeptRoundBelongsToItsTableAndAnUnreadableOneIsDropped) {
  BetAndDeal("KS KH 9D 7C 4S QS JH 8D 6C 3S");
  round.Leave();
  TableRound other(kRoom + 1);
  EXPECT_FALSE(other.TakeUpKeptRound());
  EXPECT_TRUE(TableRound::HasKeptRound(kRoom));

  engine::PlayerPrefs::SetString("UnfinishedTableRound3", R"({"version":1,"cards":["KS"]})");
  TableRound again(kRoom);
  EXPECT_FALSE(again.TakeUpKeptRound());
  EXPECT_FALSE(TableRound::HasKeptRound(kRoom));
  EXPECT_TRUE(again.BettingPhase());
}

}  // namespace
}  // namespace crazy4
