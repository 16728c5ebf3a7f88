// Double Double Bonus's round: Draw Blue stays hidden and the held marks clear as the draw starts.
#include "videopoker/DoubleDoubleBonusGame.h"

#include "videopoker/AnimationManager.h"
#include "videopoker/CardUI.h"

namespace videopoker {

void DoubleDoubleBonusGame::ResetTableHighlight() { animationManager->TableHighlightDoubleDoubleBonusReset(); }

void DoubleDoubleBonusGame::SetTableHighlight(WinningHand hand) {
  animationManager->TableHighlightDoubleDoubleBonusSet(hand);
}

void DoubleDoubleBonusGame::OnDealStarted() { SetShown(drawBlueButton, false); }

void DoubleDoubleBonusGame::OnDrawStarted() { cardUI->ClearHoldTextUI(); }

}  // namespace videopoker
