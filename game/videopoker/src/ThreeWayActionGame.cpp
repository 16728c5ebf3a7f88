// Three Way Action's round: the deal, the draw and Draw Blue each paid, the round credited last.
#include "videopoker/ThreeWayActionGame.h"

#include <string>

#include "engine/Log.h"
#include "videopoker/AnimationManager.h"
#include "videopoker/CardUI.h"
#include "videopoker/CurrentGameSetup.h"
#include "videopoker/Payout.h"
#include "videopoker/TournamentMachineRound.h"
#include "videopoker/UIManager.h"
#include "videopoker/WinCelebration.h"
#include "videopoker/WinningHandMessages.h"

namespace videopoker {

namespace {
constexpr engine::Color kStageClearColour{0, 1, 0, 1};
constexpr engine::Color kPromptColour = engine::Color::Rgb(0xfff4d6);
}

// Stage labels are numbered from 1 here, while the table highlight counts from 0, so highlight 0
// belongs to the deal.
void ThreeWayActionGame::PrepareDealView() {
  for (int stage = 1; stage <= 3; ++stage) uiManager->SetPayoutNames(kStageClearColour, "", stage);
  animationManager->TableHighlightThreeWayActionSet(0);
  animationManager->TableHighlightThreeWayActionRowsReset();
}

// Scores one stage: iteration 1 is the deal, 2 the draw, 3 Draw Blue. It must stay within 1 to 3,
// since iteration - 1 indexes stageHands and the table rows. The hand is reset first so that a
// stage without a win does not keep the previous stage's hand.
void ThreeWayActionGame::PayStage(AllEvaluatorBase& evaluator, Hand cards, int iteration) {
  winningHand = WinningHand::None;
  if (evaluator.EvaluateRules(cards, winningHand) && payout != nullptr) {
    // The payout calculation runs as an argument of this log line, so dropping the line would drop
    // the calculation too.
    engine::Log::Debug("Reward Coins " + std::to_string(payout->PayoutCalculationThreewayAction(winningHand, iteration)));
  }
  // Gathered over the stages: a big hand on the deal still counts after a draw that wins nothing.
  bigWin = bigWin || WinCelebration::IsBigHand(winningHand);
  stageHands[static_cast<std::size_t>(iteration - 1)] = winningHand;
  animationManager->TableHighlightThreeWayActionRowSet(iteration - 1, winningHand);
  if (winningHand != WinningHand::None) animationManager->DisplayCoinParticles(iteration - 1);
}

// The deal stage is paid before the base class finishes the deal, and the machine is saved last,
// with that result already in place.
void ThreeWayActionGame::FinishDeal() {
  holdtoggle = true;
  cardUI->CardButtonInteractable(true);
  PayStage(evaluateRulesDeal, hand, 1);
  VideoPokerGame::FinishDeal();
  currentGameSetup->SaveMachine();
}

void ThreeWayActionGame::DrawCards() {
  animationManager->TableHighlightThreeWayActionSet(1);
  VideoPokerGame::DrawCards();
}

// The draw is scored before the holds are cleared. The round does not end here, because Draw Blue
// is still to be paid.
void ThreeWayActionGame::FinishDraw() {
  SetShown(drawButton, false);
  cardUI->ClearHoldTextUI();
  PayStage(evaluateRulesDraw, hand, 2);
  ClearHoldIngCards();
  SetShown(drawBlueButton, true);
  cardUI->ActiveCards();
  // The five drawn cards fill slots 0 to 4 of the seven card hand; DrawBlueCards adds slots 5 and
  // 6.
  std::copy(hand.begin(), hand.end(), handseven.begin());
  // No card is chosen at this step: the stage's result line says what the machine waits for.
  uiManager->SetPayoutNames(kPromptColour, "Tap DRAW BLUE for two more cards", 3);
  SetStep(MachineStep::BlueReady);
  currentGameSetup->SaveMachine();
}

// The step changes and the button is locked before anything else, so a second tap finds the
// machine already past BlueReady. Both cards are drawn and the machine saved before the animation
// starts, so the save does not wait for the flips.
void ThreeWayActionGame::DrawBlueCards() {
  SetStep(MachineStep::BlueDrawing);
  SetClickable(drawBlueButton, false);
  uiManager->SetPayoutNames(kStageClearColour, "", 3);
  animationManager->TableHighlightThreeWayActionSet(2);
  handseven[5] = deck->GetRandomCard(5);
  handseven[6] = deck->GetRandomCard(5);
  currentGameSetup->SaveMachine();
  RunStep(DrawBlueRoutine());
}

// Turns the two cards over one after the other and scores the third stage only after the second
// flip, so the result does not show before the cards.
engine::Routine ThreeWayActionGame::DrawBlueRoutine() {
  cardUI->DisplayCards(handseven[5], 5);
  co_await Flip(5, kPauseBetweenBlueCards);
  cardUI->DisplayCards(handseven[6], 6);
  co_await Flip(6, kPauseAfterFlip);
  PayStage(evaluateRulesDrawBlue, handseven, 3);
  SetShown(dealButton, true);
  SetClickable(dealButton, true);
  // The draw button was hidden by FinishDraw and stays hidden; it is only made clickable again
  // here.
  SetClickable(drawButton, true);
  SetShown(drawBlueButton, false);  // behind Deal its caption would show round the edges
  SetClickable(drawBlueButton, true);
  // Comes last, because the round's result needs the third stage to be paid first.
  EndRound();
}

// Rewrites just the stage labels whose hand name differs from the server's, up to three. A stage
// the local record lacks counts as different.
void ThreeWayActionGame::ShowServerHands(const rules::RoundRecord& local, const online::TournamentRoundAnswer& closed) {
  for (std::size_t stage = 0; stage < closed.hands.size() && stage < 3; ++stage) {
    if (stage < local.hands.size() && local.hands[stage] == closed.hands[stage]) continue;
    const WinningHand hand = WinningHandNamed(closed.hands[stage]);
    // The server's pay decides between win and loss, not the hand's name. A stage without a pay
    // entry is shown as lost.
    const bool paid = stage < closed.pays.size() && closed.pays[stage] > 0;
    uiManager->SetPayoutNames(paid ? Payout::kStageWinColour : Payout::kStageLossColour,
                              paid ? WinningHandMessages::GetWinningHandMessage(hand) + " !" : "Game Over",
                              static_cast<int>(stage) + 1);
  }
}

}  // namespace videopoker
