// Jacks or Better's round: the plain five-card round with its pay-table row lit.
#include "videopoker/JacksOrBetterGame.h"

#include "videopoker/AnimationManager.h"

namespace videopoker {

void JacksOrBetterGame::ResetTableHighlight() { animationManager->TableHighlightJackOrBetterReset(); }

void JacksOrBetterGame::SetTableHighlight(WinningHand hand) { animationManager->TableHighlightJackOrBetterSet(hand); }

}  // namespace videopoker
