#include "videopoker/JacksOrBetterGame.h"

#include "videopoker/AnimationManager.h"

namespace videopoker {

void JacksOrBetterGame::ResetTableHighlight() { animationManager->TableHighlightJackOrBetterReset(); }

void JacksOrBetterGame::SetTableHighlight(WinningHand hand) { animationManager->TableHighlightJackOrBetterSet(hand); }

}  // namespace videopoker
