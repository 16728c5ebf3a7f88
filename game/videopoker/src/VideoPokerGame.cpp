// The round every machine shares: deal with flips, holds, the draw, naming and paying the hand.
#include "videopoker/VideoPokerGame.h"

#include <string>

#include "engine/Button.h"
#include "engine/Log.h"
#include "videopoker/AnimationManager.h"
#include "videopoker/CardUI.h"
#include "videopoker/CurrentGameSetup.h"
#include "videopoker/DeckComponent.h"
#include "videopoker/MachineNames.h"
#include "videopoker/Payout.h"
#include "videopoker/UIManager.h"

namespace videopoker {

void VideoPokerGame::Awake() {
  numberOfCardInHand = 5;
  holdtoggle = false;
  auto& object = gameObject();
  if (auto* component = object.GetComponent<DeckComponent>()) deck = &component->deck;
  animationManager = object.GetComponent<AnimationManager>();
  cardUI = object.GetComponent<CardUI>();
  currentGameSetup = object.GetComponent<CurrentGameSetup>();
  if (auto* screen = engine::GameObject::Find(names::kUIManager)) uiManager = screen->GetComponent<UIManager>();
  holdStatus = {};
  if (deck != nullptr) {
    deck->SetupCards();
    Card* placeholder = deck->GetCard(0);
    hand.fill(placeholder);
    holdCards.fill(placeholder);
    handseven.fill(placeholder);
  }
  dealButton = engine::GameObject::Find(names::kDeal);
  drawButton = engine::GameObject::Find(names::kDraw);
  drawBlueButton = engine::GameObject::Find(names::kDrawBlue);
}

void VideoPokerGame::Start() { payout = gameObject().GetComponent<Payout>(); }

void VideoPokerGame::SetClickable(engine::GameObject* control, bool clickable) const {
  if (control == nullptr) return;
  if (auto* button = control->GetComponent<engine::Button>()) button->interactable = clickable;
}

void VideoPokerGame::SetShown(engine::GameObject* control, bool shown) const {
  if (control != nullptr) control->SetActive(shown);
}

void VideoPokerGame::BeginDeal() {
  SetStep(MachineStep::Dealing);
  SetClickable(dealButton, false);
  cardUI->CardButtonInteractable(false);
  deck->stackedGame = std::string(StackedDeckName(Game()));
  deck->Shuffle();
  cardUI->DisableCards();
  cardUI->DisplayEmptyCards(5, holdStatus);
  currentGameSetup->SetTotalWinAmount(0);  // the last round's win is not this one's
  // The stake was taken just before: from now on the profile keeps it, whatever happens.
  currentGameSetup->SaveMachine();
}

void VideoPokerGame::DealCards() {
  BeginDeal();
  uiManager->ResetWiningResultText();
  animationManager->setPopup(false);
  ResetTableHighlight();
  OnDealStarted();
  holdtoggle = true;
  RunStep(DealRoutine());
}

engine::Routine VideoPokerGame::Flip(int slot, float pauseAfter) {
  co_await animationManager->CardFlip(slot);
  AfterFlip(slot);
  co_await engine::WaitForSeconds{pauseAfter};
}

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
  deck->SetAvailableCards(deck->GetCards());
  SetShown(drawButton, true);
  SetShown(dealButton, false);
  cardUI->CardButtonInteractable(true);
  SetStep(MachineStep::Holding);
}

void VideoPokerGame::HoldCard(int index) {
  if (index < 0 || index >= 5) {
    engine::Log::Debug("Invalid card index. Please select a valid card to hold.");
    return;
  }
  holdStatus[static_cast<std::size_t>(index)] = !holdStatus[static_cast<std::size_t>(index)];
  cardUI->CardHoldUI(holdStatus);
}

void VideoPokerGame::InitHoldingCards() { holdCards = hand; }

void VideoPokerGame::ClearHoldingCards() {
  holdCards.fill(nullptr);
  holdStatus = {};
}

void VideoPokerGame::BeginDraw() {
  SetStep(MachineStep::Drawing);
  SetClickable(drawButton, false);
  InitHoldingCards();
  holdtoggle = false;
  OnDrawStarted();
  for (int i = 0; i < 5; ++i) {
    if (holdStatus[static_cast<std::size_t>(i)]) continue;
    OnReplacing(i);
    holdCards[static_cast<std::size_t>(i)] = deck->GetRandomCard(numberOfCardInHand);
  }
  hand = holdCards;
  cardUI->DisplayEmptyCards(5, holdStatus);
}

void VideoPokerGame::DrawCards() {
  BeginDraw();
  RunStep(DrawRoutine());
}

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
  winningHand = WinningHand::None;
  if (FinalEvaluator().EvaluateRules(hand, winningHand) && payout != nullptr) {
    engine::Log::Debug("Reward Coins: " + std::to_string(payout->PayoutCalculation(winningHand)));
  }
  SetTableHighlight(winningHand);
  animationManager->DisplayCoinParticles(winningHand);
  uiManager->SetWiningResultText(winningHand);
  animationManager->setPopup(true);
  SetShown(dealButton, true);
  SetClickable(dealButton, true);
  SetShown(drawButton, false);  // behind Deal its caption would show round the edges
  SetClickable(drawButton, true);
  ClearHoldingCards();
  EndRound();
}

void VideoPokerGame::EndRound() {
  SetStep(MachineStep::Idle);
  currentGameSetup->SaveMachine();
  currentGameSetup->ShowAdWithDelay(kAdDelay);
}

void VideoPokerGame::RunStep(engine::Routine routine) { stepRoutine_ = StartCoroutine(std::move(routine)); }

WinningHand VideoPokerGame::HandName(AllEvaluatorBase& evaluator, Hand cards) {
  return AllEvaluatorBase::HasDuplicateCards(cards) ? WinningHand::None : evaluator.GetRule().HasWinningHand(cards);
}

std::optional<RoundResult> VideoPokerGame::ResultIfLeft() {
  switch (step_) {
    case MachineStep::Idle:
      return std::nullopt;
    case MachineStep::Drawing:  // the replacements are chosen: the hand is what it will be
      return payout != nullptr ? payout->HandResult(HandName(FinalEvaluator(), hand)) : RoundResult{};
    default:
      return RoundResult{};
  }
}

void VideoPokerGame::Leave() {
  const std::optional<RoundResult> result = ResultIfLeft();
  if (!result) return;
  StopCoroutine(stepRoutine_);
  SetStep(MachineStep::Idle);
  if (payout != nullptr) payout->CreditRound(*result);
}

}  // namespace videopoker
