// Deuces Wild's round: the wild mark on every face-up deuce, taken off a discarded one.
#include "videopoker/DeuceWildGame.h"

#include "videopoker/AnimationManager.h"
#include "videopoker/CardUI.h"

namespace videopoker {

void DeuceWildGame::ResetTableHighlight() { animationManager->TableHighlightDeuceWildReset(); }

void DeuceWildGame::SetTableHighlight(WinningHand hand) { animationManager->TableHighlightDeuceWildSet(hand); }

void DeuceWildGame::AfterFlip(int slot) {
  if (hand[static_cast<std::size_t>(slot)]->rank == CardRanks::TWO) cardUI->WildCardUIText(slot, true);
}

void DeuceWildGame::OnReplacing(int slot) { cardUI->WildCardUIText(slot, false); }

}  // namespace videopoker
