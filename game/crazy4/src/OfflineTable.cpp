// The table's round and bet logic: its start, the taps, the bets and the balance, the deal, the
// decision and the round's phases up to the settlement.
#include "crazy4/OfflineTable.h"

#include <algorithm>

#include "core/Coins.h"
#include "core/CommonExtensions.h"
#include "core/DailyTasks.h"
#include "core/DealSource.h"
#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "core/StackedCards.h"
#include "crazy4/ArrangeCards.h"
#include "crazy4/GameValues.h"
#include "crazy4/Scoring.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "platform/PlatformLinks.h"
#include "TableChildren.h"
#include "TableFx.h"

namespace crazy4 {
namespace {

using core::LocalPlayer;

constexpr const char* kNoBalance = "You don't have enough balance!!!";
constexpr std::array<std::string_view, 4> kRackNames{"chipLow", "chipMid", "chipHigh", "chip777"};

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

engine::Routine CheckRewardsNextFrame() {
  if (core::GameRewards::instance) core::GameRewards::instance->CheckforRewardStatus();
  co_await engine::NextFrame{};
}

}  // namespace

// ---------------------------------------------------------------- start

void OfflineTable::Awake() {
  instance = this;
  FindSceneObjects();

  LocalPlayer::Get()._lastwin = 0;
  tableBets.clear();
  lasttablebets.clear();
  const int room = core::GameVar::joinedRoomIndex;
  offlineChipsValues = GameValues::getchipsValues(room);
  TABLEMAX = GameValues::MaxValue[static_cast<std::size_t>(
      room >= 0 && room < GameValues::kTableCount ? room : GameValues::kTableCount - 1)];
  if (tableImage && !TableSprites.empty())
    tableImage->sprite = TableSprites[static_cast<std::size_t>(std::abs(room) % 6) % TableSprites.size()];
  BindButtons();
  if (room % 2 == 0 && table && !TableSprites.empty()) table->sprite = TableSprites[0];

  RevealButton(1);
  SetRackHighlight(0);
  ShowHighlighter(kAnte, true);
  ShowHighlighter(kSuper, true);
  updateUI();
  LoadProfilePicture();
  updateBets();
  if (TotalWins) TotalWins->text = "$0";
}

void OfflineTable::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void OfflineTable::OnApplicationQuit() { SettleBeforeLeaving(); }

void OfflineTable::LeaveTable() {
  SettleBeforeLeaving();
  engine::Engine::Get().scenes().LoadSceneAsync("HomeScene");
}

void OfflineTable::SettleBeforeLeaving() {
  if (leaving_) return;
  leaving_ = true;
  // The round's animations would book again and hand the table back; they end here.
  gameObject().StopAllRoutines();
  RevealButton(0);
  if (!booking_.dealt) {
    RefundBets();
  } else {
    if (!booking_.decided) CountFold();
    PlanRound();
    BookMain();
    BookSuper();
    BookQueens();
    BookRoundEnd();
  }
  LocalPlayer::Get().SaveLocalPlayer();
}

void OfflineTable::RefundBets() {
  std::int64_t refund = 0;
  for (std::string_view spot : {kAnteBox, kSuperBox, kQueensUp}) refund = core::coins::Add(refund, tableBets.ValueOf(spot));
  tableBets.clear();
  AddBet(refund);
}


// ---------------------------------------------------------------- taps

void OfflineTable::OnChipClicked(const std::string& btnName) {
  if (leaving_) return;
  fx::PlayClip("buttonclick");
  auto it = std::find(kRackNames.begin(), kRackNames.end(), btnName);
  if (it == kRackNames.end()) return;
  selectedChip = static_cast<std::int32_t>(it - kRackNames.begin());
  SetRackHighlight(selectedChip);
}

void OfflineTable::OnButtonClicked(const std::string& btnName) {
  if (leaving_ || !ante || (btnName != kAnteBox && btnName != kQueensUp)) return;
  placeBet(btnName, offlineChipsValues[static_cast<std::size_t>(std::clamp(selectedChip, 0, 3))]);
  const bool anteSpot = btnName == kAnteBox;
  ShowHighlighter(kAnte, anteSpot);
  ShowHighlighter(kSuper, anteSpot);
  ShowHighlighter(kQueens, !anteSpot);
}

void OfflineTable::ControlButtonClicked(const std::string& btnName) {
  if (leaving_) return;
  fx::PlayClip("buttonclick");
  if (btnName == "Deal" && ante) Deal();
  else if (btnName == "bet1" && !ante) Decide(btnName, [this] { Play(1); });
  else if (btnName == "bet3" && !ante) Decide(btnName, [this] { Play(3); });
  else if (btnName == "Fold" && !ante && !isFold) Decide(btnName, [this] { Fold(); });
  else if (btnName == "Undo" && ante) Undo();
  else if (btnName == "Clear" && !ante) Clear();
  else if (btnName == "Rebet" && !ante) Rebet();
  else if (btnName == "Store")
    fx::ShowDialog("You can collect chips from bonus, rewards, watch video, and buy from store");
  else if (btnName == "Back")
    fx::AskYesNo("Are you sure you want to exit?", [this, alive = gameObject().AliveToken()] {
      if (!alive.expired()) LeaveTable();
    });
}

void OfflineTable::Decide(const std::string& decision, std::function<void()> make) {
  decision_ = decision == "bet3" ? 3 : decision == "bet1" ? 1 : 0;
  verdict_ = judgeRound ? judgeRound(decision_) : std::nullopt;
  if (!reviewDecision) return make();
  reviewDecision(decision, [make = std::move(make), alive = gameObject().AliveToken()] {
    if (!alive.expired()) make();
  });
}

// ---------------------------------------------------------------- bets and balance

void OfflineTable::placeBet(const std::string& name, std::int64_t betvalue) {
  auto* locked = ComponentAt<engine::Button>(Child(ControlButtons, 2));
  if (locked) locked->interactable = false;
  std::int64_t total = 0;
  for (std::string_view spot : {kAnteBox, kSuperBox, kQueensUp, kPlayBox})
    total = core::coins::Add(total, tableBets.ValueOf(spot));

  const bool anteSpot = name == kAnteBox;
  const std::int64_t needed = anteSpot ? core::coins::Multiply(betvalue, 2) : betvalue;
  if (LocalPlayer::Get().balance < needed) {
    fx::PlayClip("nocoin");
    fx::ShowDialog(kNoBalance);
    if (locked) locked->interactable = true;
    return;
  }
  // The limit looks at the bets already down, so the last accepted chip may pass it.
  if (total > TABLEMAX) {
    fx::ShowDialog("You have reached table max limit");
    if (locked) locked->interactable = true;
    return;
  }

  addbet(name, betvalue);
  fx::PlayClip("chips_final");
  if (anteSpot) {
    SetBetText(kAnte, Dollars(tableBets.ValueOf(kAnteBox)));
    StartCoroutine(motion.PlaceChipAtLine(SpotChip(AnimatedAnteChipParent, selectedChip), selectedChip));
    addbet(std::string(kSuperBox), betvalue);
    SetBetText(kSuper, Dollars(tableBets.ValueOf(kSuperBox)));
    StartCoroutine(motion.PlaceChipAtLine(SpotChip(AnimatedSuperChipParent, selectedChip), selectedChip));
  } else {
    SetBetText(kQueens, Dollars(tableBets.ValueOf(kQueensUp)));
    StartCoroutine(motion.PlaceChipAtLine(SpotChip(AnimatedQueensChipParent, selectedChip), selectedChip));
  }
  CollectBet(needed);
  // Placed chips count twice toward the bet task: once in CollectBet, once here.
  core::GameRewards::RewardsTaskVariable.Bet = core::coins::Add(core::GameRewards::RewardsTaskVariable.Bet, needed);
  updateBets();
}

void OfflineTable::addbet(const std::string& name, std::int64_t betvalue) {
  if (auto* bet = tableBets.Find(name)) {
    bet->betValue = core::coins::Add(bet->betValue, betvalue);
    bet->lineChip->push_back(selectedChip);
    return;
  }
  OfflinePokerBetStruct bet;
  bet.betValue = betvalue;
  bet.lineChip->push_back(selectedChip);
  tableBets.Set(name, std::move(bet));
}

bool OfflineTable::CollectBet(std::int64_t bet) {
  const bool covered = bet >= 0 && LocalPlayer::Get().balance >= bet;
  if (covered) {
    LocalPlayer::Get().balance -= bet;
    core::DailyTasks::CountBet(bet);
    core::GameRewards::RewardsTaskVariable.Bet = core::coins::Add(core::GameRewards::RewardsTaskVariable.Bet, bet);
  }
  RefreshBalance();
  return covered;
}

void OfflineTable::AddBet(std::int64_t bet) {
  LocalPlayer::Get().balance += bet;
  RefreshBalance();
}

bool OfflineTable::AllowsTripleBet(Hand player) {
  const std::int32_t points = Scoring::CalculatePoints(player);
  return points > Scoring::PAIR || (points == Scoring::PAIR && Scoring::pointIndexcheckPAIR(player) == 14);
}


Hand OfflineTable::PlayerHand() const { return Hand(AllCards).subspan(0, 5); }
Hand OfflineTable::DealerHand() const { return Hand(AllCards).subspan(5, 5); }

// ---------------------------------------------------------------- round

void OfflineTable::Deal() {
  if (tableBets.ValueOf(kAnteBox) > 0) {
    booking_.dealt = true;
    core::GameRewards::RewardsTaskVariable.RoundCount += 1;
    StartCoroutine(DealCards());
    ShowHighlighter(kPlay, true);
    ShowHighlighter(kAnte, false);
    ShowHighlighter(kSuper, false);
    ShowHighlighter(kQueens, false);
  } else {
    fx::ShowDialog("Place bet first");
  }
  LocalPlayer::Get().GamePlayedOffline += 1;
  LocalPlayer::Get().SaveLocalPlayer();
}

engine::Routine OfflineTable::DealCards() {
  dealKey = core::DealSource::Next();
  balanceBefore_ = LocalPlayer::Get().balance + tableBets.ValueOf(kAnteBox) + tableBets.ValueOf(kSuperBox) +
                   tableBets.ValueOf(kQueensUp);
  decision_ = 0;
  verdict_.reset();
  AllCards = StackedDeal();
  dealStacked = !AllCards.empty();
  dealerWins_ = LocalPlayer::Get()._lastwin;
  if (!dealStacked) {
    rules::DealStream stream(dealKey);
    AllCards = ArrangeCards::getBiasedValue(dealerWins_, stream);
  }
  RevealButton(2);
  for (std::size_t i = 0; i < 5; ++i) {
    fx::PlayClip("dealing_card");
    StartCoroutine(motion.DealCardsAtPoistions(AllCards[i].PictureNumber(), Child(PlayerCards, i), true));
    co_await engine::WaitForSeconds{0.1f};
  }
  for (std::size_t i = 0; i < 5; ++i) {
    fx::PlayClip("dealing_card");
    StartCoroutine(motion.DealCardsAtPoistions(AllCards[5 + i].PictureNumber(), Child(DealerCards, i), false));
    co_await engine::WaitForSeconds{0.1f};
  }
  co_await engine::WaitForSeconds{1};
  HighlightHand(PlayerCards, PlayerHand(), Scoring::CalculatePoints(PlayerHand()));
  RevealButton(2);
  ante = false;
}

// A Play bet the balance cannot cover is refused; the player may still fold, or play 1x when
// only 3x is out of reach.
void OfflineTable::Play(std::int32_t factor) {
  if (isFold) return;
  if (LocalPlayer::Get().balance < core::coins::Multiply(tableBets.ValueOf(kAnteBox), factor)) {
    fx::PlayClip("nocoin");
    fx::ShowDialog(kNoBalance);
    return;
  }
  booking_.decided = true;
  RevealButton(0);
  for (int i = 0; i < 4; ++i) ShowHighlighter(i, false);
  StartCoroutine(PLacePlayChips(factor));
  FlipDealerCards();
  StartCoroutine(CalculateResult());
}

engine::Routine OfflineTable::PLacePlayChips(std::int32_t factor) {
  OfflinePokerBetStruct play;
  if (const auto* anteBet = tableBets.Find(kAnteBox)) {
    play = anteBet->Clone();
    play.betValue = core::coins::Multiply(anteBet->betValue, factor);
  }
  const std::int64_t amount = play.betValue;
  tableBets.Set(kPlayBox, play);
  updateBets();
  CollectBet(amount);
  for (std::int32_t chip : *play.lineChip)
    StartCoroutine(motion.PlaceChipAtLine(SpotChip(AnimatedPlayChipParent, chip), chip));
  SetBetText(kPlay, Dollars(amount));
  co_await engine::WaitForSeconds{0.5f};
}

void OfflineTable::FlipDealerCards() {
  for (std::size_t i = 0; i < 5 && AllCards.size() == 10; ++i)
    StartCoroutine(motion.FlipCards(Child(DealerCards, i), AllCards[5 + i].PictureNumber()));
}

void OfflineTable::Fold() {
  // The decision buttons go at once, so a fold cannot be followed by a Play.
  RevealButton(0);
  CountFold();
  FlipDealerCards();
  StartCoroutine(foldFunction());
}

void OfflineTable::CountFold() {
  isFold = true;
  booking_.decided = true;
  LocalPlayer::Get().FoldCount += 1;
  LocalPlayer::Get().FoldLocalCount += 1;
  LocalPlayer::Get().GamePlayedOfflineLocal += 1;
  LocalPlayer::Get().SaveLocalPlayer();
}

engine::Routine OfflineTable::foldFunction() {
  co_await engine::WaitForSeconds{1};
  co_await SHowLoseAntePlay();
  co_await SHowLoseSuperBonus();
  if (tableBets.Contains(kQueensUp)) co_await SHowLoseQueensUp();
  lasttablebets = core::CommonExtensions::DeepCopyDic(tableBets);
  SetBetText(kAnte, "$0");
  SetBetText(kSuper, "$0");
  SetBetText(kQueens, "$0");
  RevealButton(0);
  StartCoroutine(CalculateResult());
}

void OfflineTable::Undo() {
  motion.CancelFlights();
  RevealButton(0);
  bool any = false;
  const std::array<std::pair<std::string_view, engine::GameObject*>, 3> spots{
      {{kAnteBox, AnimatedAnteChipParent}, {kSuperBox, AnimatedSuperChipParent}, {kQueensUp, AnimatedQueensChipParent}}};
  for (const auto& [spot, chipParent] : spots) {
    const auto* bet = tableBets.Find(spot);
    if (!bet) continue;
    any = true;
    AddBet(bet->betValue);
    ChipsToRack(spot, chipParent);
  }
  if (!any) fx::ShowDialog("No bets on the table to undo");
  SetBetText(kAnte, "$0");
  SetBetText(kSuper, "$0");
  SetBetText(kQueens, "$0");
  ante = true;
  tableBets.clear();
  RevealButton(1);
  updateBets();
}

void OfflineTable::Clear() {
  if (auto* message = Child(ResultTxtParent, 2)) message->SetActive(false);
  if (ResultTxtParent) ResultTxtParent->SetActive(false);
  if (TotalWins) TotalWins->text = "$0";
  if (TotalBets) TotalBets->text = "$0";
  RevealButton(0);
  motion.CancelFlights();
  tableBets.clear();
  isFold = false;
  StartCoroutine([](OfflineTable* self) -> engine::Routine {
    co_await self->ClearChipsAndCards();
    self->ante = true;
    self->RevealButton(1);
  }(this));
}

engine::Routine OfflineTable::ClearChipsAndCards() {
  if (TotalWins) TotalWins->text = "$0";
  for (engine::GameObject* slots : {PlayerCards, DealerCards}) {
    for (std::size_t i = 0; i < 5; ++i) {
      fx::PlayClip("dealing_card");
      StartCoroutine(motion.ClearCardsAtPoistions(0, Child(slots, i), false));
      co_await engine::WaitForSeconds{0.2f};
    }
  }
  for (engine::GameObject* texts : {BetTxtParent, WinTxtParent})
    for (std::size_t i = 0; texts && i < texts->childCount(); ++i)
      if (auto* label = ComponentAt<engine::Text>(texts->GetChild(i))) label->text.clear();
  tableBets.clear();
}

void OfflineTable::Rebet() {
  const std::int64_t needed = core::coins::Add(
      core::coins::Add(lasttablebets.ValueOf(kAnteBox), lasttablebets.ValueOf(kQueensUp)), lasttablebets.ValueOf(kSuperBox));
  if (LocalPlayer::Get().balance < needed) {
    fx::PlayClip("nocoin");
    fx::ShowDialog(kNoBalance);
    return;
  }
  if (auto* message = Child(ResultTxtParent, 2)) message->SetActive(false);
  if (ResultTxtParent) ResultTxtParent->SetActive(false);
  RevealButton(0);
  motion.CancelFlights();
  StartCoroutine(RebetFuntion());
  fx::PlayClip("chips_final");
  isFold = false;
}

engine::Routine OfflineTable::RebetFuntion() {
  if (TotalWins) TotalWins->text = "$0";
  co_await ClearChipsAndCards();
  tableBets = core::CommonExtensions::DeepCopyDic(lasttablebets);
  lasttablebets.clear();
  tableBets.Remove(kPlayBox);
  for (std::string_view spot : {kAnteBox, kSuperBox, kQueensUp})
    if (const auto* bet = tableBets.Find(spot)) CollectBet(bet->betValue);
  updateBets();
  for (std::int32_t chip : ChipsOf(kAnteBox)) {
    StartCoroutine(motion.PlaceChipAtLine(SpotChip(AnimatedAnteChipParent, chip), chip));
    StartCoroutine(motion.PlaceChipAtLine(SpotChip(AnimatedSuperChipParent, chip), chip));
  }
  co_await engine::WaitForSeconds{0.5f};
  SetBetText(kAnte, Dollars(tableBets.ValueOf(kAnteBox)));
  SetBetText(kSuper, Dollars(tableBets.ValueOf(kAnteBox)));
  if (const auto* queens = tableBets.Find(kQueensUp)) {
    ChipsToSpot(kQueensUp, AnimatedQueensChipParent);
    const std::int64_t amount = queens->betValue;
    co_await engine::WaitForSeconds{0.5f};
    SetBetText(kQueens, Dollars(amount));
  }
  ante = true;
  RevealButton(1);
}

void OfflineTable::gameends() {
  if (!isFold) lasttablebets = core::CommonExtensions::DeepCopyDic(tableBets);
  isFold = false;
  tableBets.clear();
  RevealButton(3);
  ShowHighlighter(kAnte, true);
  ShowHighlighter(kSuper, true);
  ShowHighlighter(kPlay, false);
  ShowHighlighter(kQueens, false);
  StartCoroutine(CheckRewardsNextFrame());
  if (core::GameVar::canShowAd) {
    platform::PlatformLinks::Get().ShowInterstitialAds();
    StartCoroutine(platform::PlatformLinks::Get().RequestForInterstistialAd(0.2f));
    core::GameVar::canShowAd = false;
  }
  updateUI();
}

}  // namespace crazy4
