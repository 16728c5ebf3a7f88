// The table's round: bets, balance, deal, decision and the settlement's bookings.
#include "crazy4/TableRound.h"

#include <algorithm>
#include <string>

#include "core/Coins.h"
#include "core/CommonExtensions.h"
#include "core/DailyTasks.h"
#include "core/GameRewards.h"
#include "core/LocalPlayer.h"
#include "core/StackedCards.h"
#include "crazy4/ArrangeCards.h"
#include "crazy4/GameValues.h"
#include "crazy4/Scoring.h"
#include "engine/Random.h"

namespace crazy4 {
namespace {

using core::LocalPlayer;

// Ten stacked card codes ("AS", "TD", ...) as the table's cards; empty unless all ten read.
std::vector<Model::Cards> StackedDeal() {
  std::vector<std::string> codes = core::StackedCards::Take("crazy4");
  if (codes.size() < 10) return {};
  static const std::vector<Model::Cards> deck = ArrangeCards::initCards();
  constexpr std::string_view kRanks = "23456789TJQKA";
  constexpr std::string_view kSuits = "SHDC";
  std::vector<Model::Cards> cards;
  for (std::size_t i = 0; i < 10; ++i) {
    const std::string& code = codes[i];
    auto rank = code.size() == 2 ? kRanks.find(code[0]) : std::string_view::npos;
    auto suit = code.size() == 2 ? kSuits.find(code[1]) : std::string_view::npos;
    if (rank == std::string_view::npos || suit == std::string_view::npos) return {};
    cards.push_back(deck[suit * 13 + rank]);
  }
  return cards;
}

void SetFirstHandFlag(std::int32_t scorewin) {
  auto& task = core::GameRewards::RewardsTaskVariable;
  switch (scorewin) {
    case Scoring::FLUSH: task.FirstFlush = true; break;
    case Scoring::STRAIGHT: task.FirstStraight = true; break;
    case Scoring::THREEOFAKIND: task.FirstThreeKind = true; break;
    case Scoring::STRAIGHTFLUSH: task.FirstStraightFlush = true; break;
    default: break;
  }
}

// The level-up bonus: 5000 and 500 for each step of a draw below the player's level.
std::int64_t LevelUpBonus() {
  const std::int64_t level = LocalPlayer::Get().level;
  const int r = engine::Random::Range(1, static_cast<int>(std::min<std::int64_t>(level, 1 << 30)));
  return static_cast<std::int64_t>(r) * 500 + 5000;
}

}  // namespace

TableRound::TableRound(int room) : chipValues_(GameValues::getchipsValues(room)) {
  const int table = room >= 0 && room < GameValues::kTableCount ? room : GameValues::kTableCount - 1;
  tableMax_ = GameValues::MaxValue[static_cast<std::size_t>(table)];
}

Hand TableRound::PlayerHand() const { return Hand(cards_).subspan(0, 5); }
Hand TableRound::DealerHand() const { return Hand(cards_).subspan(5, 5); }

std::int64_t TableRound::TotalBet() const {
  std::int64_t total = 0;
  for (std::string_view spot : {kAnteBox, kSuperBox, kQueensUp, kPlayBox})
    total = core::coins::Add(total, bets_.ValueOf(spot));
  return total;
}

bool TableRound::AllowsTripleBet(Hand player) {
  const std::int32_t points = Scoring::CalculatePoints(player);
  return points > Scoring::PAIR || (points == Scoring::PAIR && Scoring::pointIndexcheckPAIR(player) == 14);
}

// ---------------------------------------------------------------- bets and balance

TableRound::Refusal TableRound::PlaceBet(std::string_view spot, std::int32_t chip) {
  const std::int64_t value = chipValues_[static_cast<std::size_t>(std::clamp(chip, 0, 3))];
  const bool anteSpot = spot == kAnteBox;
  const std::int64_t needed = anteSpot ? core::coins::Multiply(value, 2) : value;
  if (LocalPlayer::Get().balance < needed) return Refusal::Balance;
  if (TotalBet() > tableMax_) return Refusal::TableMax;
  AddChip(spot, value, chip);
  if (anteSpot) AddChip(kSuperBox, value, chip);
  CollectBet(needed);
  // Placed chips count twice toward the bet task: once in CollectBet, once here.
  core::GameRewards::RewardsTaskVariable.Bet = core::coins::Add(core::GameRewards::RewardsTaskVariable.Bet, needed);
  return Refusal::None;
}

void TableRound::AddChip(std::string_view spot, std::int64_t value, std::int32_t chip) {
  if (auto* bet = bets_.Find(spot)) {
    bet->betValue = core::coins::Add(bet->betValue, value);
    bet->lineChip->push_back(chip);
    return;
  }
  OfflinePokerBetStruct bet;
  bet.betValue = value;
  bet.lineChip->push_back(chip);
  bets_.Set(spot, std::move(bet));
}

bool TableRound::CollectBet(std::int64_t bet) {
  const bool covered = bet >= 0 && LocalPlayer::Get().balance >= bet;
  if (covered) {
    LocalPlayer::Get().balance -= bet;
    core::DailyTasks::CountBet(bet);
    core::GameRewards::RewardsTaskVariable.Bet = core::coins::Add(core::GameRewards::RewardsTaskVariable.Bet, bet);
  }
  return covered;
}

void TableRound::Credit(std::int64_t amount) { LocalPlayer::Get().balance += amount; }

bool TableRound::Undo() {
  bool any = false;
  for (std::string_view spot : {kAnteBox, kSuperBox, kQueensUp}) {
    const auto* bet = bets_.Find(spot);
    if (!bet) continue;
    any = true;
    Credit(bet->betValue);
  }
  betting_ = true;
  bets_.clear();
  return any;
}

void TableRound::RefundBets() {
  std::int64_t refund = 0;
  for (std::string_view spot : {kAnteBox, kSuperBox, kQueensUp}) refund = core::coins::Add(refund, bets_.ValueOf(spot));
  bets_.clear();
  Credit(refund);
}

void TableRound::ClearBets() {
  bets_.clear();
  folded_ = false;
}

bool TableRound::CoversRebet() const {
  const std::int64_t needed = core::coins::Add(
      core::coins::Add(lastBets_.ValueOf(kAnteBox), lastBets_.ValueOf(kQueensUp)), lastBets_.ValueOf(kSuperBox));
  return LocalPlayer::Get().balance >= needed;
}

void TableRound::Rebet() {
  bets_ = core::CommonExtensions::DeepCopyDic(lastBets_);
  lastBets_.clear();
  bets_.Remove(kPlayBox);
  for (std::string_view spot : {kAnteBox, kSuperBox, kQueensUp})
    if (const auto* bet = bets_.Find(spot)) CollectBet(bet->betValue);
}

// ---------------------------------------------------------------- deal and decision

bool TableRound::Deal() {
  const bool anteDown = bets_.ValueOf(kAnteBox) > 0;
  if (anteDown) {
    booking_ = {};
    booking_.dealt = true;
    core::GameRewards::RewardsTaskVariable.RoundCount += 1;
    cards_ = StackedDeal();
    if (cards_.empty()) cards_ = ArrangeCards::getBiasedValue(LocalPlayer::Get()._lastwin);
  }
  LocalPlayer::Get().GamePlayedOffline += 1;
  LocalPlayer::Get().SaveLocalPlayer();
  return anteDown;
}

bool TableRound::CoversPlay(std::int32_t factor) const {
  return LocalPlayer::Get().balance >= core::coins::Multiply(bets_.ValueOf(kAnteBox), factor);
}

void TableRound::Play(std::int32_t factor) {
  booking_.decided = true;
  OfflinePokerBetStruct play;
  if (const auto* anteBet = bets_.Find(kAnteBox)) {
    play = anteBet->Clone();
    play.betValue = core::coins::Multiply(anteBet->betValue, factor);
  }
  const std::int64_t amount = play.betValue;
  bets_.Set(kPlayBox, play);
  CollectBet(amount);
}

void TableRound::Fold() {
  folded_ = true;
  booking_.decided = true;
  LocalPlayer::Get().FoldCount += 1;
  LocalPlayer::Get().FoldLocalCount += 1;
  LocalPlayer::Get().GamePlayedOfflineLocal += 1;
  LocalPlayer::Get().SaveLocalPlayer();
}

void TableRound::KeepForRebet() { lastBets_ = core::CommonExtensions::DeepCopyDic(bets_); }

void TableRound::EndRound() {
  if (!folded_) KeepForRebet();
  folded_ = false;
  bets_.clear();
}

// ---------------------------------------------------------------- settlement

const SettlementPlan& TableRound::Plan() {
  if (booking_.planned) return plan_;
  booking_.planned = true;
  // A fold has lost the Ante and the Super Bonus; only the Queens Up is left to settle.
  if (folded_) {
    if (auto* bet = bets_.Find(kAnteBox)) bet->betValue = 0;
    if (auto* bet = bets_.Find(kSuperBox)) bet->betValue = 0;
  }
  RoundStakes stakes{bets_.ValueOf(kAnteBox), bets_.ValueOf(kPlayBox), bets_.ValueOf(kSuperBox),
                     bets_.Contains(kQueensUp), bets_.ValueOf(kQueensUp)};
  plan_ = Settlement::Decide(stakes, PlayerHand(), DealerHand());
  core::DailyTasks::CountRoundPlayed();
  if (bets_.Contains(kQueensUp)) core::DailyTasks::CountQueensUpBet();
  totalWins_ = 0;
  return plan_;
}

void TableRound::BookMain() {
  if (booking_.main) return;
  booking_.main = true;
  LocalPlayer& profile = LocalPlayer::Get();
  switch (plan_.main) {
    case MainOutcome::Folded: return;
    case MainOutcome::DealerNotQualified:
    case MainOutcome::Tie:
      profile.PushCountLocal += 1;
      break;
    case MainOutcome::PlayerWins:
      profile._lastwin = 0;
      profile.WinsCount += 1;
      core::DailyTasks::CountRoundWon();
      core::GameRewards::playerStats.MaxWinNo += 1;
      profile.WinsCountLocal += 1;
      SetFirstHandFlag(plan_.scorewin);
      if (core::GameRewards::instance) core::GameRewards::instance->SaveRewardData();
      break;
    case MainOutcome::DealerWins:
      profile._lastwin += 1;
      profile.LoseCount += 1;
      core::GameRewards::playerStats.MpPlayedNo += 1;
      profile.LoseCountLocal += 1;
      break;
  }
  profile.GamePlayedOfflineLocal += 1;
  totalWins_ += plan_.mainCredit;
  Credit(plan_.mainCredit);
  profile.SaveLocalPlayer();
}

void TableRound::BookSuper() {
  if (booking_.super) return;
  booking_.super = true;
  if (plan_.super != SideOutcome::Win && plan_.super != SideOutcome::Push) return;
  totalWins_ += plan_.superCredit;
  Credit(plan_.superCredit);
}

void TableRound::BookQueens() {
  if (booking_.queens) return;
  booking_.queens = true;
  if (!bets_.Contains(kQueensUp)) return;
  LocalPlayer& profile = LocalPlayer::Get();
  profile.BonusPlayCount += 1;
  profile.BonusPlayLocalCount += 1;
  if (plan_.queens == SideOutcome::Win) {
    profile.BonusFoldCount += 1;
    profile.BonusFoldLocalCount += 1;
    totalWins_ += plan_.queensCredit;
    Credit(plan_.queensCredit);
  }
  profile.SaveLocalPlayer();
}

// Table rounds keep the progress built at the machines; a bar they left full completes the
// level here, as the machines' next hand would.
TableRound::RoundEnd TableRound::BookRoundEnd() {
  if (!booking_.dealt || booking_.ended) return {};
  booking_.ended = true;
  EndRound();
  RoundEnd end{true, 0};
  LocalPlayer& profile = LocalPlayer::Get();
  if (profile.CompleteFullLevel()) {
    end.levelBonus = LevelUpBonus();
    profile.balance += end.levelBonus;
    if (profile.Activetask1 == 0) profile.Dailyunlocktask = true;
    profile.SaveLocalPlayer();
  }
  profile.SaveLocalPlayer();
  return end;
}

TableRound::RoundEnd TableRound::SettleForLeaving() {
  if (left_) return {};
  left_ = true;
  RoundEnd end;
  if (!booking_.dealt || booking_.ended) {
    RefundBets();
  } else {
    if (!booking_.decided) Fold();
    Plan();
    BookMain();
    BookSuper();
    BookQueens();
    end = BookRoundEnd();
  }
  LocalPlayer::Get().SaveLocalPlayer();
  return end;
}

}  // namespace crazy4
