// The table's start, bets, buttons, deal, decision and round phases.
#include "crazy4/OfflineTable.h"

#include <algorithm>

#include "core/Coins.h"
#include "core/CommonExtensions.h"
#include "core/DailyTasks.h"
#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "core/StackedCards.h"
#include "crazy4/ArrangeCards.h"
#include "crazy4/GameValues.h"
#include "crazy4/Scoring.h"
#include "crazy4/ScoringCards.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "platform/PlatformLinks.h"
#include "TableFx.h"

namespace crazy4 {
namespace {

using core::LocalPlayer;

constexpr const char* kNoBalance = "You don't have enough balance!!!";
constexpr std::array<std::string_view, 4> kRackNames{"chipLow", "chipMid", "chipHigh", "chip777"};

engine::GameObject* Child(engine::GameObject* parent, std::size_t index) {
  return parent && index < parent->childCount() ? parent->GetChild(index) : nullptr;
}

template <class T>
T* ComponentAt(engine::GameObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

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

// One short form for every amount on the table, as the chips show theirs.
std::string OfflineTable::Dollars(std::int64_t amount) { return "$" + core::CommonExtensions::ToKMBT(amount); }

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

void OfflineTable::FindSceneObjects() {
  auto find = [](const char* name) { return engine::GameObject::Find(name); };
  BetsRootParent = find("BetsRootParent");
  TableBetPositions = find("TableBetPositions");
  ControlButtons = find("ControlButtons");
  AnimatedAnteChipParent = find("AnimatedAnteChipParent");
  AnimatedSuperChipParent = find("AnimatedSuperChipParent");
  AnimatedPlayChipParent = find("AnimatedPlayChipParent");
  AnimatedQueensChipParent = find("AnimatedQueensChipParent");
  BetTxtParent = find("BetTxtParent");
  WinTxtParent = find("WinTxtParent");
  ResultTxtParent = find("ResultTxtParent");
  tableHighlighters = find("tableHighlighters");
  PlayerCards = find("PlayerCards");
  DealerCards = find("DealerCards");
  tableImage = ComponentAt<engine::Image>(find("tableImage"));
  table = ComponentAt<engine::Image>(find("table"));
  PlayerBalance = ComponentAt<engine::Text>(find("PlayerBalance"));
  Playerlevel = ComponentAt<engine::Text>(find("Playerlevel"));
  PlayerName = ComponentAt<engine::Text>(find("PlayerName"));
  PlayerImage = ComponentAt<engine::Image>(find("PlayerImage"));
  PlayerLevelProgress = ComponentAt<engine::Image>(find("PlayerLevelProgress"));
  TotalBets = ComponentAt<engine::Text>(find("TotalBets"));
  TotalWins = ComponentAt<engine::Text>(find("TotalWins"));

  motion.chipsAnimationLayer = find("chipsAnimationLayer");
  motion.movingChipTemplate = find("movingChipTemplate");
  motion.movingCardTemplate = find("movingCardTemplate");
  motion.BetsRootParent = BetsRootParent;
  motion.stackImage = find("stackImage");
  motion.CardImage = find("CardImage");
  motion.ControlButtons = ControlButtons;
}

void OfflineTable::BindButtons() {
  for (std::size_t i = 0; BetsRootParent && i < BetsRootParent->childCount(); ++i) {
    engine::GameObject* chip = BetsRootParent->GetChild(i);
    if (auto* label = ComponentAt<engine::Text>(chip->FindChild("Label")); label && i < offlineChipsValues.size())
      label->text = core::CommonExtensions::ToKMBT(offlineChipsValues[i]);
    if (auto* button = chip->GetComponent<engine::Button>())
      button->AddListener([this, name = chip->name()] { OnChipClicked(name); });
  }
  auto bindChildren = [](engine::GameObject* parent, auto handler) {
    for (std::size_t i = 0; parent && i < parent->childCount(); ++i)
      if (auto* button = parent->GetChild(i)->GetComponent<engine::Button>())
        button->AddListener([handler, name = parent->GetChild(i)->name()] { handler(name); });
  };
  bindChildren(TableBetPositions, [this](const std::string& name) { OnButtonClicked(name); });
  bindChildren(ControlButtons, [this](const std::string& name) { ControlButtonClicked(name); });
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

void OfflineTable::SetRackHighlight(std::int32_t chip) {
  for (std::size_t i = 0; BetsRootParent && i < BetsRootParent->childCount(); ++i)
    if (auto* highlight = ComponentAt<engine::Image>(Child(BetsRootParent->GetChild(i), 0)))
      highlight->color = static_cast<std::int32_t>(i) == chip ? engine::Color::White() : engine::Color::Clear();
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

void OfflineTable::RefreshBalance() {
  if (PlayerBalance) PlayerBalance->text = "$" + core::CommonExtensions::ToMBT(LocalPlayer::Get().balance);
}

void OfflineTable::updateBets() {
  std::int64_t total = 0;
  for (std::string_view spot : {kAnteBox, kSuperBox, kQueensUp, kPlayBox})
    total = core::coins::Add(total, tableBets.ValueOf(spot));
  if (TotalBets) TotalBets->text = Dollars(total);
}

void OfflineTable::updateUI() {
  RefreshBalance();
  if (Playerlevel) Playerlevel->text = "Level: " + std::to_string(LocalPlayer::Get().level.get());
  if (PlayerName) PlayerName->text = LocalPlayer::Get().name;
  if (PlayerLevelProgress)
    PlayerLevelProgress->fillAmount = std::min(LocalPlayer::Get().levelProgress.get() / 100.f, 1.f);
}

// The chosen avatar, or the first one for a guest who chose none (as the default); a signed-in
// player's picture replaces it once downloaded, and a failed download keeps the avatar.
void OfflineTable::LoadProfilePicture() {
  if (!PlayerImage) return;
  const std::int32_t avatar = LocalPlayer::Get().AvatarIndex;
  const bool chosen = avatar >= 0 && static_cast<std::size_t>(avatar) < AvtarSprite.size();
  if (!AvtarSprite.empty()) PlayerImage->sprite = AvtarSprite[chosen ? static_cast<std::size_t>(avatar) : 0];
  PlayerImage->color = engine::Color::White();
  if (LocalPlayer::Get().isLoggedIn && !LocalPlayer::Get().ProfileUrl.empty()) StartCoroutine(DownloadProfilePicture());
}

engine::Routine OfflineTable::DownloadProfilePicture() {
  std::string sprite;
  co_await platform::PlatformLinks::Get().DownloadPicture(LocalPlayer::Get().ProfileUrl, &sprite);
  if (!sprite.empty() && PlayerImage) PlayerImage->sprite = sprite;
}

void OfflineTable::RevealButton(int number) {
  static constexpr std::array<std::string_view, 7> kNames{"Deal", "Undo", "bet1", "bet3", "Fold", "Clear", "Rebet"};
  static constexpr std::array<std::array<bool, 7>, 4> kShown{{
      {false, false, false, false, false, false, false},
      {true, true, false, false, false, false, false},
      {false, false, true, true, true, false, false},
      {false, false, false, false, false, true, true},
  }};
  if (!ControlButtons || number < 0 || number > 3) return;
  const auto& shown = kShown[static_cast<std::size_t>(number)];
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    engine::GameObject* button = ControlButtons->FindChild(kNames[i]);
    if (!button) continue;
    if (kNames[i] == "bet3") {
      if (AllCards.size() == 10) button->SetActive(shown[i] && AllowsTripleBet(PlayerHand()));
      continue;
    }
    button->SetActive(shown[i]);
  }
}

bool OfflineTable::AllowsTripleBet(Hand player) {
  const std::int32_t points = Scoring::CalculatePoints(player);
  return points > Scoring::PAIR || (points == Scoring::PAIR && Scoring::pointIndexcheckPAIR(player) == 14);
}

void OfflineTable::ShowHighlighter(int index, bool canHighlight) {
  if (auto* highlight = Child(tableHighlighters, static_cast<std::size_t>(index))) highlight->SetActive(canHighlight);
}

void OfflineTable::SetBetText(Spot spot, const std::string& text) {
  if (auto* label = ComponentAt<engine::Text>(Child(BetTxtParent, spot))) label->text = text;
}

void OfflineTable::SetWinText(Spot spot, const std::string& text) {
  if (auto* label = ComponentAt<engine::Text>(Child(WinTxtParent, spot))) label->text = text;
}

engine::GameObject* OfflineTable::SpotChip(engine::GameObject* parent, std::int32_t chip) const {
  return Child(parent, static_cast<std::size_t>(std::clamp(chip, 0, 3)));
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
  AllCards = StackedDeal();
  if (AllCards.empty()) AllCards = ArrangeCards::getBiasedValue(LocalPlayer::Get()._lastwin);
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

void OfflineTable::HighlightHand(engine::GameObject* cards, Hand hand, std::int32_t score) {
  const std::vector<Model::Cards> set = ScoringCards::getCards(hand, score);
  if (set.empty()) return;
  for (std::size_t i = 0; i < hand.size(); ++i) {
    auto* image = ComponentAt<engine::Image>(Child(cards, i));
    if (!image) continue;
    const bool inSet = std::any_of(set.begin(), set.end(), [&](const Model::Cards& card) {
      return card.index == hand[i].index && card.suit == hand[i].suit;
    });
    image->color.a = inSet ? 1.f : 0.5f;
  }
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

// ---------------------------------------------------------------- chips of a spot

const OfflinePokerBetStruct::ChipList& OfflineTable::ChipsOf(std::string_view spot) const {
  static const OfflinePokerBetStruct::ChipList none;
  const auto* bet = tableBets.Find(spot);
  return bet && bet->lineChip ? *bet->lineChip : none;
}

void OfflineTable::ChipsToRack(std::string_view spot, engine::GameObject* chipParent) {
  for (std::int32_t chip : ChipsOf(spot)) StartCoroutine(motion.ChipTowardsBottom(SpotChip(chipParent, chip), chip));
}

void OfflineTable::ChipsToStack(std::string_view spot, engine::GameObject* chipParent) {
  for (std::int32_t chip : ChipsOf(spot)) StartCoroutine(motion.ChipTowardsStack(SpotChip(chipParent, chip), chip));
}

void OfflineTable::ChipsFromStack(std::string_view spot, engine::GameObject* chipParent) {
  for (std::int32_t chip : ChipsOf(spot)) StartCoroutine(motion.ChipfromStack(SpotChip(chipParent, chip), chip));
}

void OfflineTable::ChipsToSpot(std::string_view spot, engine::GameObject* chipParent) {
  for (std::int32_t chip : ChipsOf(spot)) StartCoroutine(motion.PlaceChipAtLine(SpotChip(chipParent, chip), chip));
}

}  // namespace crazy4
