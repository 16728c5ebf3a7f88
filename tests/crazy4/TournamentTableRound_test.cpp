// The table's round on the tournament stack with the server's cards: for the same ten cards
// and the same decision it settles as a round dealt from the stream does, it moves the stack
// and nothing of the device (balance, counters, tasks, the stored profile, the kept rounds),
// and where the server's credits differ from the table's, the server's stand.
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
using test::TableProfileTest;
constexpr std::int64_t kBalance = TableProfileTest::kBalance;
constexpr std::int64_t kStack = 50000;

std::vector<Model::Cards> CardsOf(const std::string& text) {
  const auto codes = TableProfileTest::Codes(text);
  return TableRound::CardsFromCodes(codes, codes.size());
}

// What a settled round left: its credits, its total win and how far it moved its purse.
struct Settled {
  rules::TableCredits credits;
  std::int64_t totalWins = 0;
  std::int64_t moved = 0;
  std::string playerHand, dealerHand;
};

void BookAll(TableRound& round) {
  round.Plan();
  round.BookMain();
  round.BookSuper();
  round.BookQueens();
}

// The Ante, Super Bonus and Queens Up of chip `chip` each; then the decision (0 fold).
void Bet(TableRound& round, std::int32_t chip, bool queens) {
  ASSERT_EQ(round.PlaceBet(kAnteBox, chip), TableRound::Refusal::None);
  if (queens) {
    ASSERT_EQ(round.PlaceBet(kQueensUp, chip), TableRound::Refusal::None);
  }
}

void Decide(TableRound& round, int play) {
  round.OpenDecision();
  if (play == 0) round.Fold();
  else round.Play(play);
}

class TournamentTableRoundTest : public test::TableProfileTest {
 protected:
  void SetUp() override {
    TableProfileTest::SetUp();
    LocalPlayer::Get().SaveLocalPlayer();  // the stored profile a tournament round must leave as it is
  }

  // The round dealt from the stream (its ten cards stacked) on the balance.
  static Settled DeviceRound(const std::string& cards, std::int32_t chip, bool queens, int play) {
    TableRound round(kRoom);
    Bet(round, chip, queens);
    core::StackedCards::Set("crazy4", Codes(cards));
    EXPECT_TRUE(round.Deal());
    Decide(round, play);
    BookAll(round);
    Settled settled{round.PlannedCredits(), round.TotalWins(), 0, round.Plan().playerName, round.Plan().dealerName};
    round.BookRoundEnd();
    settled.moved = LocalPlayer::Get().balance - kBalance;
    return settled;
  }

  // The same round on the tournament stack, its cards and credits from the server.
  static Settled ServerRound(const std::string& cards, std::int32_t chip, bool queens, int play,
                             const rules::TableCredits& credits, std::int64_t stackAfter) {
    const auto ten = CardsOf(cards);
    TableRound round(kRoom);
    round.PlayTournament(kStack);
    Bet(round, chip, queens);
    EXPECT_TRUE(round.DealServerCards({ten.begin(), ten.begin() + 5}));
    EXPECT_EQ(round.Cards().size(), 5u) << "the dealer's cards come with the decision's answer";
    Decide(round, play);
    EXPECT_TRUE(round.TakeServerEnd({ten.begin() + 5, ten.end()}, credits, stackAfter));
    BookAll(round);
    Settled settled{round.PlannedCredits(), 0, 0, round.Plan().playerName, round.Plan().dealerName};
    const TableRound::RoundEnd end = round.BookRoundEnd();
    EXPECT_TRUE(end.ended);
    EXPECT_FALSE(end.record) << "the server records a tournament round";
    settled.totalWins = round.TotalWins();
    settled.moved = round.Stack() - kStack;
    return settled;
  }
};

struct SameCardsCase {
  const char* name;
  const char* cards;  // the player's five, then the dealer's
  std::int32_t chip;
  bool queens;
  int play;
};

class SameCards : public TournamentTableRoundTest, public ::testing::WithParamInterface<SameCardsCase> {};

TEST_P(SameCards, SettleAsTheStreamDealtRoundDoes) {
  const SameCardsCase& c = GetParam();
  const Settled device = DeviceRound(c.cards, c.chip, c.queens, c.play);
  LocalPlayer::Get().balance = kBalance;
  const Settled server = ServerRound(c.cards, c.chip, c.queens, c.play, device.credits, kStack + device.moved);
  EXPECT_EQ(server.credits, device.credits);
  EXPECT_EQ(server.totalWins, device.totalWins);
  EXPECT_EQ(server.moved, device.moved);
  EXPECT_EQ(server.playerHand, device.playerHand);
  EXPECT_EQ(server.dealerHand, device.dealerHand);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, SameCards,
    ::testing::Values(SameCardsCase{"AcesBeatKingsAtThreeTimes", "AS AH 9D 7C 4S KS KH 8D 6C 3S", 1, true, 3},
                      SameCardsCase{"TheDealerWins", "KS KH 9D 7C 4S AS AH 8D 6C 3S", 0, true, 1},
                      SameCardsCase{"TheDealerDoesNotQualify", "AS KD 9D 7C 4S QS JH 8D 6C 3S", 2, false, 1},
                      SameCardsCase{"AStraightFlushPaysTheSuperBonus", "5H 6H 7H 8H KS QS QH 8D 6C 3S", 0, true, 1},
                      SameCardsCase{"AFoldLosesAnteAndSuperButPaysQueensUp", "QS QH 9D 7C 4S AS AH 8D 6C 3S", 1,
                                    true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TournamentTableRoundTest, ARoundOnTheStackLeavesTheDeviceAsItWas) {
  const LocalPlayer before = LocalPlayer::Get();
  const Settled settled =
      ServerRound("AS AH 9D 7C 4S KS KH 8D 6C 3S", 1, true, 3, {4000, 500, 1000}, kStack - 3000 + 5500);
  EXPECT_EQ(settled.moved, 2500);
  const LocalPlayer& now = LocalPlayer::Get();
  EXPECT_EQ(now.balance, kBalance);
  EXPECT_EQ(now.WinsCount, before.WinsCount);
  EXPECT_EQ(now.GamePlayedOffline, before.GamePlayedOffline);
  EXPECT_EQ(now.GamePlayedOfflineLocal, before.GamePlayedOfflineLocal);
  EXPECT_EQ(now.BonusPlayCount, before.BonusPlayCount);
  EXPECT_EQ(now._lastwin, before._lastwin);
  EXPECT_EQ(core::GameRewards::RewardsTaskVariable.Bet, 0);
  EXPECT_EQ(core::GameRewards::RewardsTaskVariable.RoundCount, 0);
  EXPECT_EQ(core::GameRewards::playerStats.MaxWinNo, 0);
  EXPECT_FALSE(TableRound::HasKeptRound(kRoom));
  LocalPlayer stored;
  stored.LoadLocalPlayer();
  EXPECT_EQ(stored.balance, kBalance);
  EXPECT_EQ(stored.WinsCount, before.WinsCount);
}

TEST_F(TournamentTableRoundTest, BetsAreLimitedByTheStackAndUndoneOntoIt) {
  TableRound round(kRoom);
  round.PlayTournament(2500);
  EXPECT_EQ(round.PlaceBet(kAnteBox, 3), TableRound::Refusal::Balance) << "an Ante of 2,000 takes 4,000";
  EXPECT_EQ(round.PlaceBet(kAnteBox, 2), TableRound::Refusal::None);
  EXPECT_EQ(round.Stack(), 500);
  EXPECT_EQ(round.PlaceBet(kQueensUp, 2), TableRound::Refusal::Balance);
  EXPECT_EQ(round.PlaceBet(kQueensUp, 1), TableRound::Refusal::None);
  EXPECT_EQ(round.Stack(), 0);
  EXPECT_TRUE(round.Undo());
  EXPECT_EQ(round.Stack(), 2500);
  EXPECT_EQ(LocalPlayer::Get().balance, kBalance);

  // A stack not known yet refuses nothing and stays unknown: the server's answer tells it.
  TableRound unknown(kRoom);
  unknown.PlayTournament(-1);
  EXPECT_EQ(unknown.PlaceBet(kAnteBox, 3), TableRound::Refusal::None);
  EXPECT_EQ(unknown.Stack(), -1);
  EXPECT_TRUE(unknown.CoversPlay(3));
}

TEST_F(TournamentTableRoundTest, WhereTheServerPaysOtherwiseItsCreditsAndStackStand) {
  // The table makes it 400, 100, 200 (aces over kings at 1x, a pair returning the Super Bonus).
  const Settled settled = ServerRound("AS AH 9D 7C 4S KS KH 8D 6C 3S", 0, true, 1, {800, 100, 200}, 51234);
  EXPECT_EQ(settled.credits, (rules::TableCredits{800, 100, 200}));
  EXPECT_EQ(settled.totalWins, 1100);
  EXPECT_EQ(settled.moved, 1234);
}

TEST_F(TournamentTableRoundTest, TheServersOpenRoundIsLaidOutInRackChips) {
  TableRound round(kRoom);
  round.PlayTournament(40000);
  const auto ten = CardsOf("AS AH 9D 7C 4S KS KH 8D 6C 3S");
  ASSERT_TRUE(round.TakeUpServerRound(3600, 500, {ten.begin(), ten.begin() + 5}));
  EXPECT_EQ(round.Bets().ValueOf(kAnteBox), 3600);
  EXPECT_EQ(round.Bets().ValueOf(kSuperBox), 3600);
  EXPECT_EQ(round.Bets().ValueOf(kQueensUp), 500);
  EXPECT_EQ(*round.Bets().Find(kAnteBox)->lineChip, (std::vector<std::int32_t>{3, 2, 1, 0}));
  EXPECT_EQ(*round.Bets().Find(kQueensUp)->lineChip, (std::vector<std::int32_t>{1}));
  EXPECT_TRUE(round.InProgress());
  EXPECT_EQ(round.Stack(), 40000) << "the server debited the bets already";
  EXPECT_EQ(round.Cards().size(), 5u);

  EXPECT_FALSE(round.TakeUpServerRound(100, 0, {ten.begin(), ten.begin() + 4})) << "four cards";
  EXPECT_TRUE(TableRound::CardsFromCodes({"AS", "1H"}, 2).empty()) << "a card that does not read";
}

}  // namespace
}  // namespace crazy4
