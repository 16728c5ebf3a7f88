// The round every machine shares: deal with flips, holds, the draw, naming and paying the hand.
#include "videopoker/VideoPokerGame.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Coins.h"
#include "core/RoundHistory.h"
#include "core/TournamentAsk.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "platform/PlatformLinks.h"
#include "videopoker/AnimationManager.h"
#include "videopoker/CardUI.h"
#include "videopoker/CurrentGameSetup.h"
#include "videopoker/DeckComponent.h"
#include "videopoker/MachineNames.h"
#include "videopoker/Payout.h"
#include "videopoker/TournamentMachineRound.h"
#include "videopoker/UIManager.h"
#include "videopoker/WinCelebration.h"

namespace videopoker {

// Runs a round as a chain of steps and coroutines. A deal goes through BeginDeal and
// PrepareDealView to DealRoutine and FinishDeal; the player toggles holds; a draw goes through
// BeginDraw and DrawRoutine to FinishDraw and EndRound. The member step_ marks the position in
// that chain, and Kept() derives the resumable form of the round from it, so the step must be set
// before the machine is saved. Tournament rounds share the path but take cards, final holds and
// stack from the server's answers, held in tournamentRound_ until settlement.
void VideoPokerGame::Awake() {
  numberOfCardInHand = 5;
  holdtoggle = false;
  auto& object = gameObject();
  if (auto* component = object.GetComponent<DeckComponent>()) deck = &component->deck;
  animationManager = object.GetComponent<AnimationManager>();
  cardUI = object.GetComponent<CardUI>();
  currentGameSetup = object.GetComponent<CurrentGameSetup>();
  if (auto* screen = engine::GameObject::Require(names::kUIManager)) uiManager = screen->GetComponent<UIManager>();
  holdStatus = {};
  if (deck != nullptr) {
    deck->SetupCards();
    // Any real card will do here: it keeps the slots from being null before the first deal.
    Card* placeholder = deck->GetCard(0);
    hand.fill(placeholder);
    holdCards.fill(placeholder);
    handseven.fill(placeholder);
  }
  dealButton = engine::GameObject::Require(names::kDeal);
  drawButton = engine::GameObject::Require(names::kDraw);
  drawBlueButton = engine::GameObject::Require(names::kDrawBlue);
}

// The component may be absent, so users of payout check it for null.
void VideoPokerGame::Start() { payout = gameObject().GetComponent<Payout>(); }

void VideoPokerGame::SetClickable(engine::GameObject* control, bool clickable) const {
  if (control == nullptr) return;
  if (auto* button = control->GetComponent<engine::Button>()) button->interactable = clickable;
}

void VideoPokerGame::SetShown(engine::GameObject* control, bool shown) const {
  if (control != nullptr) control->SetActive(shown);
}

void VideoPokerGame::BeginDeal(const KeptMachineRound* kept) {
  // Set first because Kept() gives nothing while the step is Idle, and the save at the end of this
  // method needs a round to describe.
  SetStep(MachineStep::Dealing);
  bigWin = false;
  SetClickable(dealButton, false);
  cardUI->CardButtonInteractable(false);
  // Table, bet and multiplier are copied so that Kept() describes the stake this round was dealt
  // at, even if the setup changes meanwhile.
  dealtTable_ = currentGameSetup->MaxBetAmount();
  dealtBet_ = currentGameSetup->betAmount;
  dealtMultiplier_ = currentGameSetup->betMultiplier;
  drawnHolds_ = {};
  deck->stackedGame = std::string(StackedDeckName(Game()));
  // A kept round is dealt again from its own key, which must be present. A tournament deck is left
  // alone here and arranged in TournamentDealRoutine.
  if (kept != nullptr) deck->Replay(*kept->Key(), kept->stacked);
  else if (!TournamentMachineRound::Playing()) deck->Shuffle();  // a tournament's five come from the server
  // The stake has already left the balance, so it is added back: 900 left after a bet of 100 gives
  // 1000. A kept round brings the figure from its first deal.
  balanceBefore = kept != nullptr ? kept->balanceBefore
                                  : core::coins::Add(currentGameSetup->BalanceAmount(), currentGameSetup->TotalBetAmount());
  stageHands.fill(WinningHand::None);
  cardUI->DisableCards();
  cardUI->DisplayEmptyCards(5, holdStatus);
  currentGameSetup->SetTotalWinAmount(0);  // the last round's win is not this one's
  // The stake was taken just before: from now on the profile keeps it, and the round with it.
  currentGameSetup->SaveMachine();
}

void VideoPokerGame::PrepareDealView() {
  uiManager->ResetWiningResultText();
  animationManager->setPopup(false);
  ResetTableHighlight();
  OnDealStarted();
  holdtoggle = true;
}

void VideoPokerGame::DealCards() {
  BeginDeal();
  PrepareDealView();
  // No open round is passed, so the routine has to ask the server for one.
  if (TournamentMachineRound::Playing()) RunStep(TournamentDealRoutine(std::nullopt));
  else RunStep(DealRoutine());
}

// The server has already dealt this round; passing its answer skips the connection check and the
// request.
void VideoPokerGame::ResumeTournamentRound(const online::TournamentRoundAnswer& open) {
  BeginResumedRound(nullptr);
  RunStep(TournamentDealRoutine(open));
}

// Gives the callback that shows the waiting line and, once waiting ends, clears it. It captures
// this, so it must not outlive the game object.
std::function<void(bool)> VideoPokerGame::WaitingLine() {
  return [this](bool waiting) { uiManager->ShowTournamentNotice(waiting ? core::kTournamentWaiting : ""); };
}

engine::Routine VideoPokerGame::TournamentDealRoutine(std::optional<online::TournamentRoundAnswer> open) {
  uiManager->ShowTournamentNotice("");
  if (!open) {
    if (!platform::PlatformLinks::Get().CheckInternet()) {
      CancelTournamentDeal(core::kTournamentNeedsServer);
      co_return;
    }
    const auto request = TournamentMachineRound::RequestOf(Game(), currentGameSetup->betAmount, currentGameSetup->betMultiplier);
    // Built before the co_await: GCC 12 destroys temporaries made inside one twice.
    const core::TournamentCall start = [request](core::TournamentReply* answer) {
      return core::TournamentDesk::Current()->Start(request, answer);
    };
    const auto waiting = WaitingLine();
    core::TournamentReply reply;
    co_await core::AskUntilAnswered(start, &reply, waiting);
    // No record means the server refused; its reason is shown and the deal undone.
    if (!reply.record) {
      CancelTournamentDeal(reply.refusal);
      co_return;
    }
    open = std::move(reply.record);
  }
  // From here on the round counts as a tournament round: DrawCards and EndRound test this member
  // to pick their path.
  tournamentRound_ = *open;
  // The server's cards must be in the deck before DealRoutine takes them one by one.
  deck->Arrange(open->dealt);
  currentGameSetup->SetBalanceAmount(open->stack);
  co_await DealRoutine();
}

// Undoes BeginDeal: balanceBefore includes the stake, so restoring it returns the bet. Both calls
// come before tournamentRound_ is set, so there is no round to clear.
void VideoPokerGame::CancelTournamentDeal(const std::string& why) {
  currentGameSetup->SetBalanceAmount(balanceBefore);
  currentGameSetup->SetTotalBetAmount(0);
  uiManager->ShowTournamentNotice(why);
  SetShown(dealButton, true);
  SetClickable(dealButton, true);
  SetStep(MachineStep::Idle);
}

void VideoPokerGame::TakeUp(const KeptMachineRound& kept) {
  BeginResumedRound(&kept);
  RunStep(TakeUpRoutine(kept));
}

void VideoPokerGame::BeginResumedRound(const KeptMachineRound* kept) {
  uiManager->SetBetValueText();
  uiManager->SetBetMultiplierLevelText();
  uiManager->MarkMultiplierColumn();
  // Cleared before BeginDeal, which draws the empty cards according to these holds.
  holdStatus = {};
  BeginDeal(kept);
  PrepareDealView();
}

// Takes the kept round by value, because the coroutine goes on after the caller's reference may
// have gone. It replays the round up to the saved stage and then hands over to the player.
engine::Routine VideoPokerGame::TakeUpRoutine(KeptMachineRound kept) {
  co_await DealRoutine();
  if (kept.stage == KeptMachineRound::kDealt) co_return;
  // DealRoutine resets every hold, so the kept ones can be put back only after it has finished.
  for (std::size_t i = 0; i < 5; ++i) holdStatus[i] = kept.holds[i] != 0;
  cardUI->CardHoldUI(holdStatus);
  DrawCards();
  if (kept.stage == KeptMachineRound::kDrawn) co_return;
  // DrawCards returns at once while the draw runs as its own routine, so the last stage has to
  // wait until that has reached BlueReady.
  co_await engine::WaitUntil([this] { return step_ == MachineStep::BlueReady; });
  ReplayBlue();
}

// AfterFlip runs once the card has turned and before the pause, so whatever it does shows during
// the pause.
engine::Routine VideoPokerGame::Flip(int slot, float pauseAfter) {
  co_await animationManager->CardFlip(slot);
  AfterFlip(slot);
  co_await engine::WaitForSeconds{pauseAfter};
}

// Cards are taken one at a time, each shown and flipped before the next; FinishDeal opens the
// holds only after the fifth.
engine::Routine VideoPokerGame::DealRoutine() {
  for (int i = 0; i < 5; ++i) {
    hand[static_cast<std::size_t>(i)] = deck->GetCard();
    holdStatus[static_cast<std::size_t>(i)] = false;
    cardUI->DisplayCards(hand[static_cast<std::size_t>(i)], i);
    co_await Flip(i, kPauseAfterFlip);
  }
  FinishDeal();
}

void VideoPokerGame::FinishDeal() {
  // The draw overwrites hand, so the first five are copied for the round record and the judge.
  dealtHand = hand;
  deck->SetAvailableCards(deck->GetCards());
  SetShown(drawButton, true);
  SetShown(dealButton, false);
  cardUI->CardButtonInteractable(true);
  SetStep(MachineStep::Holding);
}

// Each call flips the hold, so a second call on the same card releases it. An index outside 0 to 4
// is logged and changes nothing.
void VideoPokerGame::HoldCard(int index) {
  if (index < 0 || index >= 5) {
    engine::Log::Debug("Invalid card index. Please select a valid card to hold.");
    return;
  }
  holdStatus[static_cast<std::size_t>(index)] = !holdStatus[static_cast<std::size_t>(index)];
  cardUI->CardHoldUI(holdStatus);
}

// Starts from the dealt five, so BeginDraw has to replace only the slots that are not held.
void VideoPokerGame::InitHoldingCards() { holdCards = hand; }

void VideoPokerGame::ClearHoldingCards() {
  holdCards.fill(nullptr);
  holdStatus = {};
}

// Picks all replacements at once, before a single one is shown, so the outcome is settled when the
// machine is saved and the animation cannot change it.
void VideoPokerGame::BeginDraw() {
  SetStep(MachineStep::Drawing);
  SetClickable(drawButton, false);
  InitHoldingCards();
  heldAtDraw = 0;
  // Bit i stands for slot i: holding slots 0 and 2 gives 1 + 4 = 5.
  for (int i = 0; i < 5; ++i) heldAtDraw |= static_cast<std::uint8_t>(holdStatus[static_cast<std::size_t>(i)] << i);
  holdtoggle = false;
  OnDrawStarted();
  for (int i = 0; i < 5; ++i) {
    // A second copy for Kept(), which ClearHoldingCards does not touch.
    drawnHolds_[static_cast<std::size_t>(i)] = holdStatus[static_cast<std::size_t>(i)] ? 1 : 0;
    if (holdStatus[static_cast<std::size_t>(i)]) continue;
    OnReplacing(i);
    // Slots are filled from left to right; keep this order, or a replayed round would put its
    // cards in other places.
    holdCards[static_cast<std::size_t>(i)] = deck->GetRandomCard(numberOfCardInHand);
  }
  hand = holdCards;
  cardUI->DisplayEmptyCards(5, holdStatus);
  // The holds are chosen: the kept round draws these replacements again, whatever happens.
  currentGameSetup->SaveMachine();
}

// A local round commits its holds at once. A tournament round first sends them to the server and
// reaches BeginDraw only when the answer has come.
void VideoPokerGame::DrawCards() {
  if (!tournamentRound_) {
    BeginDraw();
    RunStep(DrawRoutine());
    return;
  }
  SetStep(MachineStep::Drawing);
  SetClickable(drawButton, false);
  // Locked while the request is out, so the holds on screen stay the ones that were sent.
  cardUI->CardButtonInteractable(false);
  RunStep(TournamentDrawRoutine());
}

engine::Routine VideoPokerGame::TournamentDrawRoutine() {
  online::TournamentAction action;
  for (int slot = 0; slot < 5; ++slot)
    if (holdStatus[static_cast<std::size_t>(slot)]) action.hold.push_back(slot);
  // The id and the action are copied into the call, so it does not depend on tournamentRound_
  // while waiting.
  const std::int64_t id = tournamentRound_->id;
  const core::TournamentCall act = [id, action](core::TournamentReply* answer) {
    return core::TournamentDesk::Current()->Act(id, action, answer);
  };
  const auto waiting = WaitingLine();  // built before the co_await, as the deal's
  core::TournamentReply reply;
  co_await core::AskUntilAnswered(act, &reply, waiting);
  // Without a closed round the player returns to Holding with the same holds and can press Draw
  // again.
  if (!reply.record || reply.record->state != "closed") {
    uiManager->ShowTournamentNotice(reply.refusal);
    SetStep(MachineStep::Holding);
    SetClickable(drawButton, true);
    cardUI->CardButtonInteractable(true);
    co_return;
  }
  tournamentRound_ = std::move(reply.record);
  // The server's holds count: a round it finished itself kept what it chose.
  for (std::size_t slot = 0; slot < 5; ++slot)
    holdStatus[slot] = std::find(tournamentRound_->hold.begin(), tournamentRound_->hold.end(),
                                 static_cast<std::int32_t>(slot)) != tournamentRound_->hold.end();
  cardUI->CardHoldUI(holdStatus);
  // Must come before BeginDraw, which takes the replacements from the deck.
  deck->QueueDraws(TournamentMachineRound::DrawnCodes(*tournamentRound_));
  BeginDraw();
  co_await DrawRoutine();
}

// Only shows what BeginDraw chose; held slots are skipped and stay as they are.
engine::Routine VideoPokerGame::DrawRoutine() {
  for (int i = 0; i < 5; ++i) {
    if (holdStatus[static_cast<std::size_t>(i)]) continue;
    cardUI->WildCardUIText(i, false);
    cardUI->DisplayCards(hand[static_cast<std::size_t>(i)], i);
    co_await Flip(i, kPauseAfterFlip);
  }
  FinishDraw();
}

void VideoPokerGame::FinishDraw() {
  cardUI->ClearHoldTextUI();
  // Reset first, so a hand that wins nothing does not keep the last round's name.
  winningHand = WinningHand::None;
  if (FinalEvaluator().EvaluateRules(hand, winningHand) && payout != nullptr) {
    // The payout is calculated inside the log argument, so removing the log line would remove the
    // calculation too.
    engine::Log::Debug("Reward Coins: " + std::to_string(payout->PayoutCalculation(winningHand)));
  }
  bigWin = WinCelebration::IsBigHand(winningHand);
  stageHands[0] = winningHand;
  SetTableHighlight(winningHand);
  animationManager->DisplayCoinParticles(winningHand);
  uiManager->SetWiningResultText(winningHand);
  animationManager->setPopup(true);
  SetShown(dealButton, true);
  SetClickable(dealButton, true);
  SetShown(drawButton, false);  // behind Deal its caption would show round the edges
  SetClickable(drawButton, true);
  // The record still knows the holds afterwards, since it reads heldAtDraw.
  ClearHoldingCards();
  EndRound();
}

void VideoPokerGame::EndRound() {
  // Comes before the save: Kept() gives nothing in Idle, so a finished round is not offered again.
  SetStep(MachineStep::Idle);
  // A tournament round is the server's: the desk records it from the server's answer.
  if (tournamentRound_) SettleTournamentRound();
  else core::RoundHistory::Shared().Add(RoundRecordOf());
  if (uiManager != nullptr) uiManager->CelebrateWin(bigWin);
  currentGameSetup->SaveMachine();
  currentGameSetup->ShowAdWithDelay(kAdDelay);
}

void VideoPokerGame::SettleTournamentRound() {
  // Takes the round out of the member, so the next draw is not mistaken for a tournament draw. The
  // caller has checked that there is one.
  const online::TournamentRoundAnswer closed = *std::exchange(tournamentRound_, std::nullopt);
  // Built before the server's balance is set below, so the comparison sees the figures this
  // machine reached by itself.
  const rules::RoundRecord local = RoundRecordOf();
  for (const std::string& difference : TournamentMachineRound::Differences(local, closed))
    engine::Log::Warn("Tournament round " + std::to_string(closed.id) + ": " + difference + "; the server's counts");
  ShowServerHands(local, closed);
  currentGameSetup->SetTotalWinAmount(closed.win);
  currentGameSetup->SetBalanceAmount(closed.stack);
}

// Only the first hand is compared. The text changes when the server names a hand that the local
// record lacks or names differently.
void VideoPokerGame::ShowServerHands(const rules::RoundRecord& local, const online::TournamentRoundAnswer& closed) {
  if (closed.hands.empty() || (!local.hands.empty() && local.hands[0] == closed.hands[0])) return;
  uiManager->SetWiningResultText(WinningHandNamed(closed.hands[0]));
}

// Starting a step must not end the one before: TakeUpRoutine starts the draw through here and then
// goes on waiting for it.
void VideoPokerGame::RunStep(engine::Routine routine) { stepRoutine_ = StartCoroutine(std::move(routine)); }

// A hand holding the same card twice is named None without asking the rule.
WinningHand VideoPokerGame::HandName(AllEvaluatorBase& evaluator, Hand cards) {
  return AllEvaluatorBase::HasDuplicateCards(cards) ? WinningHand::None : evaluator.GetRule().HasWinningHand(cards);
}

std::optional<KeptMachineRound> VideoPokerGame::Kept() const {
  if (step_ == MachineStep::Idle) return std::nullopt;
  KeptMachineRound kept;
  kept.table = dealtTable_;
  kept.balanceBefore = balanceBefore;
  kept.betAmount = dealtBet_;
  kept.betMultiplier = dealtMultiplier_;
  kept.seed = rules::SeedHex(deck->roundKey().seed);
  kept.nonce = deck->roundKey().nonce;
  kept.stacked = deck->stackedCodes();
  // Several steps share a stage: Dealing and Holding fall to the default as kDealt, while Drawing
  // and BlueReady both mean that the first draw is settled.
  switch (step_) {
    case MachineStep::Drawing:
    case MachineStep::BlueReady: kept.stage = KeptMachineRound::kDrawn; break;
    case MachineStep::BlueDrawing: kept.stage = KeptMachineRound::kBlueDrawn; break;
    default: kept.stage = KeptMachineRound::kDealt; break;
  }
  // A round that is only dealt keeps an empty hold list, as nothing has been chosen yet.
  if (kept.stage != KeptMachineRound::kDealt) kept.holds.assign(drawnHolds_.begin(), drawnHolds_.end());
  return kept;
}

}  // namespace videopoker
