// Naming a hand through the rule list of its machine, after refusing a hand that holds one card
// twice.
#include "videopoker/AllEvaluatorBase.h"

#include "engine/Log.h"

namespace videopoker {

bool AllEvaluatorBase::EvaluateRules(Hand cards, WinningHand& winningHand) {
  winningHand = WinningHand::None;
  if (HasDuplicateCards(cards)) {
    DisplayMessage("Duplicate cards found in the hand!");
    return false;
  }
  winningHand = GetRule().HasWinningHand(cards);
  return true;
}

bool AllEvaluatorBase::HasDuplicateCards(Hand cards) { return HoldsACardTwice(cards); }

void AllEvaluatorBase::DisplayMessage(const std::string& message) {
  if (result) result(message);
  engine::Log::Debug(message);
}

}  // namespace videopoker
