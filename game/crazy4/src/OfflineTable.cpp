// The table's start, its taps, and the round's phases on screen up to the settlement: bets
// placed and undone, the deal, the decision, clearing and rebetting.
#include "crazy4/OfflineTable.h"

#include <algorithm>
#include <tuple>

#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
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

// Runs a table from its set-up through betting, deal, decision, settlement and clearing. A tap
// first passes the phase checks, then changes the TableRound in round_, and the texts, chips and
// buttons are set from what the round now holds. Steps that take time are coroutines, and their
// last calls open the next phase or start the next step. A tournament shares this path, but its
// deal and decision wait for the server's answer, and askingServer holds back the taps meanwhile.
constexpr const char* kNoBalance = "You don't have enough balance!!!";
constexpr const char* kNoStack = "Your tournament stack is too small for this bet.";
constexpr std::array<std::string_view, 4> kRackNames{"chipLow", "chipMid", "chipHigh", "chip777"};

engine::Routine CheckRewardsNextFrame() {
  if (core::GameRewards::instance) core::GameRewards::instance->CheckforRewardStatus();
  co_await engine::NextFrame{};
}

}  // namespace

// ---------------------------------------------------------------- start

void OfflineTable::Awake() {
  FindSceneObjects();

  LocalPlayer::Get()._lastwin = 0;
  const int room = core::GameVar::joinedRoomIndex;
  round_ = TableRound(room);
  tournament = core::TournamentDesk::Playing();
  if (tournament) round_.PlayTournament(core::TournamentDesk::Stack());
  // The second remainder fits the index to a short list: room 11 gives 5, and with four sprites 5
  // % 4 picks sprite 1.
  if (tableImage && !TableSprites.empty())
    tableImage->sprite = TableSprites[static_cast<std::size_t>(std::abs(room) % 6) % TableSprites.size()];
  BindButtons();
  if (room % 2 == 0 && table && !TableSprites.empty()) table->sprite = TableSprites[0];

  // The number follows the phase: 1 while bets are placed, 2 for the decision, 3 after the
  // settlement, and 0 while a step runs.
  RevealButton(1);
  SetRackHighlight(0);
  ShowHighlighter(kAnte, true);
  ShowHighlighter(kSuper, true);
  updateUI();
  LoadProfilePicture();
  updateBets();
  if (TotalWins) TotalWins->text = "$0";
  ShowTournamentLook();
  // The device's kept round waits while the tournament mode is on: the server keeps its own.
  if (tournament) StartCoroutine(ResumeTournamentRound());
  else if (round_.TakeUpKeptRound()) ShowKeptRound();
}

// Puts a round already under way back on screen, for the device's kept round as well as for one
// resumed from the server. Bets are drawn from what the round holds, so round_ must have taken the
// round up before this is called.
void OfflineTable::ShowKeptRound() {
  fx::ShowToast("Your unfinished round is back", 2.5f);
  RefreshBalance();
  updateBets();
  const std::array<std::tuple<std::string_view, Spot, engine::GameObject*>, 4> spots{
      {{kAnteBox, kAnte, AnimatedAnteChipParent},
       {kSuperBox, kSuper, AnimatedSuperChipParent},
       {kPlayBox, kPlay, AnimatedPlayChipParent},
       {kQueensUp, kQueens, AnimatedQueensChipParent}}};
  for (const auto& [spot, text, chipParent] : spots) {
    if (!Bets().Contains(spot)) continue;
    SetBetText(text, Settlement::Dollars(Bets().ValueOf(spot)));
    ChipsToSpot(spot, chipParent);
  }
  ShowHighlighter(kPlay, true);
  ShowHighlighter(kAnte, false);
  ShowHighlighter(kSuper, false);
  ShowHighlighter(kQueens, false);
  // An undecided round is dealt again on screen and waits for the player; a decided one goes
  // straight to its outcome.
  StartCoroutine(round_.Decided() ? FinishKeptRound() : DealCards());
}

void OfflineTable::OnApplicationQuit() { SettleBeforeLeaving(); }

void OfflineTable::LeaveTable() {
  SettleBeforeLeaving();
  engine::Engine::Get().scenes().LoadSceneAsync("HomeScene");
}

void OfflineTable::SettleBeforeLeaving() {
  if (round_.Left()) return;
  // The round's animations would book on and hand the table back; they end here.
  gameObject().StopAllRoutines();
  RevealButton(0);
  // Read before Leave(), which may change the state it depends on.
  const bool kept = round_.InProgress() && !tournament;
  askingServer = false;
  ShowNotice("");
  round_.Leave();
  RefreshBalance();
  if (kept) platform::PlatformLinks::Get().UpdateUserSeesion();
}

void OfflineTable::OnApplicationPause(bool paused) {
  if (paused && !round_.Left()) StoreAsIfLeft();
}

// Saves the table as if the player had left, without ending the round in memory. Leave() changes
// both the round and the profile, so both are copied first and put back afterwards. If the app
// resumes, play goes on where it was; if it is closed in the background, the save is already made.
void OfflineTable::StoreAsIfLeft() {
  const TableRound live = round_;
  const LocalPlayer profile = LocalPlayer::Get();
  round_.Leave();  // saves: the bets of a round not dealt returned, a dealt round kept
  round_ = live;
  LocalPlayer::Get() = profile;
}

// ---------------------------------------------------------------- taps

void OfflineTable::OnChipClicked(const std::string& btnName) {
  if (round_.Left()) return;
  fx::PlayClip("buttonclick");
  auto it = std::find(kRackNames.begin(), kRackNames.end(), btnName);
  if (it == kRackNames.end()) return;
  // The position in kRackNames is the chip number used everywhere else, so "chipHigh" selects chip
  // 2.
  selectedChip = static_cast<std::int32_t>(it - kRackNames.begin());
  SetRackHighlight(selectedChip);
}

void OfflineTable::OnButtonClicked(const std::string& btnName) {
  // Only the Ante and Queens Up spots take a tap; the Super spot is filled along with the Ante.
  if (round_.Left() || askingServer || !round_.BettingPhase() || (btnName != kAnteBox && btnName != kQueensUp)) return;
  placeBet(btnName);
  const bool anteSpot = btnName == kAnteBox;
  ShowHighlighter(kAnte, anteSpot);
  ShowHighlighter(kSuper, anteSpot);
  ShowHighlighter(kQueens, !anteSpot);
}

void OfflineTable::ControlButtonClicked(const std::string& btnName) {
  // While the server is being asked, only leaving the table is possible.
  if (round_.Left() || (askingServer && btnName != "Back")) return;
  fx::PlayClip("buttonclick");
  const bool ante = round_.BettingPhase();
  if (btnName == "Deal" && ante) Deal();
  else if (btnName == "bet1" && !ante) Decide(btnName, [this] { Play(1); });
  else if (btnName == "bet3" && !ante) Decide(btnName, [this] { Play(3); });
  else if (btnName == "Fold" && !ante && !round_.Folded()) Decide(btnName, [this] { Fold(); });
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

// Has the decision judged before it is made, while the round is still undecided; a fold counts as
// a Play of 0. With a reviewDecision hook the decision waits until the hook calls back, and the
// alive token drops that call if the table is gone by then. Without the hook it is made at once.
void OfflineTable::Decide(const std::string& decision, std::function<void()> make) {
  const int play = decision == "bet3" ? 3 : decision == "bet1" ? 1 : 0;
  round_.SetVerdict(judgeRound ? judgeRound(play) : std::nullopt);
  if (!reviewDecision) return make();
  reviewDecision(decision, [make = std::move(make), alive = gameObject().AliveToken()] {
    if (!alive.expired()) make();
  });
}

// ---------------------------------------------------------------- bets and balance

void OfflineTable::placeBet(const std::string& name) {
  auto* locked = ComponentAt<engine::Button>(Child(ControlButtons, 2));
  if (locked) locked->interactable = false;
  // The round checks the bet and books it in the same call, so the chips and texts below are
  // reached only when it was accepted.
  switch (round_.PlaceBet(name, selectedChip)) {
    case TableRound::Refusal::Balance:
      SayNotCovered();
      if (locked) locked->interactable = true;
      return;
    case TableRound::Refusal::TableMax:
      fx::ShowDialog("You have reached table max limit");
      if (locked) locked->interactable = true;
      return;
    case TableRound::Refusal::None:
      break;
  }
  fx::PlayClip("chips_final");
  if (name == kAnteBox) {
    SetBetText(kAnte, Settlement::Dollars(Bets().ValueOf(kAnteBox)));
    StartCoroutine(motion.PlaceChipAtLine(SpotChip(AnimatedAnteChipParent, selectedChip), selectedChip));
    SetBetText(kSuper, Settlement::Dollars(Bets().ValueOf(kSuperBox)));
    StartCoroutine(motion.PlaceChipAtLine(SpotChip(AnimatedSuperChipParent, selectedChip), selectedChip));
  } else {
    SetBetText(kQueens, Settlement::Dollars(Bets().ValueOf(kQueensUp)));
    StartCoroutine(motion.PlaceChipAtLine(SpotChip(AnimatedQueensChipParent, selectedChip), selectedChip));
  }
  RefreshBalance();
  updateBets();
}

void OfflineTable::SayNotCovered() {
  fx::PlayClip("nocoin");
  fx::ShowDialog(tournament ? kNoStack : kNoBalance);
}

// ---------------------------------------------------------------- round

void OfflineTable::Deal() {
  // Outside a tournament this condition is what deals the round. In a tournament it only looks for
  // an Ante, because the cards arrive later with the answer in TournamentDeal().
  if (tournament ? Bets().ValueOf(kAnteBox) <= 0 : !round_.Deal()) {
    fx::ShowDialog("Place bet first");
    return;
  }
  if (tournament) StartCoroutine(TournamentDeal());
  else ShowDeal();
}

void OfflineTable::ShowDeal() {
  StartCoroutine(DealCards());
  ShowHighlighter(kPlay, true);
  ShowHighlighter(kAnte, false);
  ShowHighlighter(kSuper, false);
  ShowHighlighter(kQueens, false);
}

engine::Routine OfflineTable::DealCards() {
  RevealButton(2);
  co_await ShowCards();
  HighlightHand(PlayerCards, round_.PlayerHand(), Scoring::CalculatePoints(round_.PlayerHand()));
  RevealButton(2);
  // Comes after the waits in ShowCards(), so the decision opens once the cards lie on the table.
  round_.OpenDecision();
}

// Ends a round whose decision was made before it was interrupted. The Play bet is already among
// the bets, so this skips PLacePlayChips(), which would book it a second time.
engine::Routine OfflineTable::FinishKeptRound() {
  RevealButton(0);
  co_await ShowCards();
  for (int i = 0; i < 4; ++i) ShowHighlighter(i, false);
  FlipDealerCards();
  StartCoroutine(round_.Folded() ? foldFunction() : CalculateResult());
}

// Lays out five open and five hidden cards, 0.1 seconds apart, then waits one more second: about
// two seconds in all. The round must hold at least the player's five cards; the dealer's are not
// read here.
engine::Routine OfflineTable::ShowCards() {
  const std::vector<Model::Cards>& cards = round_.Cards();
  for (std::size_t i = 0; i < 5; ++i) {
    fx::PlayClip("dealing_card");
    StartCoroutine(motion.DealCardsAtPoistions(cards[i].PictureNumber(), Child(PlayerCards, i), true));
    co_await engine::WaitForSeconds{0.1f};
  }
  // Face down: a tournament's dealer cards come with the decision's answer.
  for (std::size_t i = 0; i < 5; ++i) {
    fx::PlayClip("dealing_card");
    StartCoroutine(motion.DealCardsAtPoistions(0, Child(DealerCards, i), false));
    co_await engine::WaitForSeconds{0.1f};
  }
  co_await engine::WaitForSeconds{1};
}

// A Play bet the balance cannot cover is refused; the player may still fold, or play 1x when
// only 3x is out of reach.
void OfflineTable::Play(std::int32_t factor) {
  // A decision can come late through the review hook, so a round folded in the meantime is left
  // alone.
  if (round_.Folded()) return;
  if (!round_.CoversPlay(factor)) {
    SayNotCovered();
    return;
  }
  if (tournament) StartCoroutine(TournamentDecision(factor));
  else PlayOut(factor);
}

void OfflineTable::PlayOut(std::int32_t factor) {
  RevealButton(0);
  for (int i = 0; i < 4; ++i) ShowHighlighter(i, false);
  // Started ahead of CalculateResult(), since it books the Play bet before its first wait and the
  // settlement plan is read after that.
  StartCoroutine(PLacePlayChips(factor));
  FlipDealerCards();
  StartCoroutine(CalculateResult());
}

engine::Routine OfflineTable::PLacePlayChips(std::int32_t factor) {
  round_.Play(factor);
  updateBets();
  RefreshBalance();
  // Read after round_.Play(), which is what puts the Play bet and its chips into the round.
  for (std::int32_t chip : ChipsOf(kPlayBox))
    StartCoroutine(motion.PlaceChipAtLine(SpotChip(AnimatedPlayChipParent, chip), chip));
  SetBetText(kPlay, Settlement::Dollars(Bets().ValueOf(kPlayBox)));
  co_await engine::WaitForSeconds{0.5f};
}

void OfflineTable::FlipDealerCards() {
  const std::vector<Model::Cards>& cards = round_.Cards();
  // Cards 0 to 4 are the player's and 5 to 9 the dealer's, so slot 2 turns to cards[7]. Unless all
  // ten are known, nothing is turned.
  for (std::size_t i = 0; i < 5 && cards.size() == 10; ++i)
    StartCoroutine(motion.FlipCards(Child(DealerCards, i), cards[5 + i].PictureNumber()));
}

void OfflineTable::Fold() {
  // The decision buttons go at once, so a fold cannot be followed by a Play.
  RevealButton(0);
  if (tournament) StartCoroutine(TournamentDecision(0));
  else FoldOut();
}

void OfflineTable::FoldOut() {
  round_.Fold();
  FlipDealerCards();
  StartCoroutine(foldFunction());
}

// Plays the loss of the folded bets and then still hands over to CalculateResult(), which does the
// booking and ends the round. Its Folded case has no Ante and Play animation, so that one is not
// shown twice.
engine::Routine OfflineTable::foldFunction() {
  co_await engine::WaitForSeconds{1};
  co_await SHowLoseAntePlay();
  co_await SHowLoseSuperBonus();
  if (Bets().Contains(kQueensUp)) co_await SHowLoseQueensUp();
  round_.KeepForRebet();
  SetBetText(kAnte, "$0");
  SetBetText(kSuper, "$0");
  SetBetText(kQueens, "$0");
  RevealButton(0);
  StartCoroutine(CalculateResult());
}

void OfflineTable::Undo() {
  motion.CancelFlights();
  RevealButton(0);
  const std::array<std::pair<std::string_view, engine::GameObject*>, 3> spots{
      {{kAnteBox, AnimatedAnteChipParent}, {kSuperBox, AnimatedSuperChipParent}, {kQueensUp, AnimatedQueensChipParent}}};
  // The chips set off before round_.Undo(), because ChipsToRack() reads them from the bets that
  // are about to be taken back.
  for (const auto& [spot, chipParent] : spots) ChipsToRack(spot, chipParent);
  if (!round_.Undo()) fx::ShowDialog("No bets on the table to undo");
  RefreshBalance();
  SetBetText(kAnte, "$0");
  SetBetText(kSuper, "$0");
  SetBetText(kQueens, "$0");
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
  round_.ClearBets();
  // The table is passed as a parameter because a coroutine keeps its parameters in its own frame.
  // A captured this would belong to the temporary lambda, which is gone by the time the routine
  // resumes.
  StartCoroutine([](OfflineTable* self) -> engine::Routine {
    co_await self->ClearChipsAndCards();
    // Betting opens only after the cards are cleared, ten steps of 0.2 seconds or about two
    // seconds.
    self->round_.OpenBetting();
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
  // Clear() has emptied the bets by now, but Rebet() relies on this call to do it.
  round_.ClearBets();
}

void OfflineTable::Rebet() {
  // Tested before anything is cleared, so a refusal leaves the finished round on screen.
  if (!round_.CoversRebet()) {
    SayNotCovered();
    return;
  }
  if (auto* message = Child(ResultTxtParent, 2)) message->SetActive(false);
  if (ResultTxtParent) ResultTxtParent->SetActive(false);
  RevealButton(0);
  motion.CancelFlights();
  StartCoroutine(RebetFuntion());
  fx::PlayClip("chips_final");
}

engine::Routine OfflineTable::RebetFuntion() {
  if (TotalWins) TotalWins->text = "$0";
  co_await ClearChipsAndCards();
  // Must follow ClearChipsAndCards(), whose last step would otherwise wipe the bets just placed
  // again.
  round_.Rebet();
  RefreshBalance();
  updateBets();
  for (std::int32_t chip : ChipsOf(kAnteBox)) {
    StartCoroutine(motion.PlaceChipAtLine(SpotChip(AnimatedAnteChipParent, chip), chip));
    // The Super bet mirrors the Ante, so its chips and its text below are both taken from the
    // Ante.
    StartCoroutine(motion.PlaceChipAtLine(SpotChip(AnimatedSuperChipParent, chip), chip));
  }
  co_await engine::WaitForSeconds{0.5f};
  SetBetText(kAnte, Settlement::Dollars(Bets().ValueOf(kAnteBox)));
  SetBetText(kSuper, Settlement::Dollars(Bets().ValueOf(kAnteBox)));
  if (const auto* queens = Bets().Find(kQueensUp)) {
    ChipsToSpot(kQueensUp, AnimatedQueensChipParent);
    // Copied before the wait, as the pointer leads into the round's bets and need not stay valid
    // while the routine is suspended.
    const std::int64_t amount = queens->betValue;
    co_await engine::WaitForSeconds{0.5f};
    SetBetText(kQueens, Settlement::Dollars(amount));
  }
  round_.OpenBetting();
  RevealButton(1);
}

void OfflineTable::gameends() {
  RevealButton(3);
  ShowHighlighter(kAnte, true);
  ShowHighlighter(kSuper, true);
  ShowHighlighter(kPlay, false);
  ShowHighlighter(kQueens, false);
  updateUI();
  // A tournament round moves no reward and shows no ad.
  if (tournament) return;
  StartCoroutine(CheckRewardsNextFrame());
  if (core::GameVar::canShowAd) {
    platform::PlatformLinks::Get().ShowInterstitialAds();
    StartCoroutine(platform::PlatformLinks::Get().RequestForInterstistialAd(0.2f));
    // The flag is used up here, so later rounds show no ad until it is set again elsewhere.
    core::GameVar::canShowAd = false;
  }
}

}  // namespace crazy4
