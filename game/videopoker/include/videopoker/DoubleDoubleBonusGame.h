// Double Double Bonus: the five-card round with the bonus fours; it also keeps "Draw Blue" hidden
// and clears the held marks as soon as the draw starts.
#pragma once

#include "videopoker/VideoPokerGame.h"

namespace videopoker {

class DoubleDoubleBonusGame : public VideoPokerGameOf<DoubleDoubleBonusGame> {
 public:
  const char* TypeName() const override { return "DoubleDoubleBonusGame"; }
  GameType Game() const override { return GameType::DoubleDoubleBonus; }
  AllEvaluatorBase& FinalEvaluator() override { return evaluatorDoubleDoubleBonusRules; }
  void ClearHoldIngCards() { ClearHoldingCards(); }

  EvaluatorDoubleDoubleBonusRules evaluatorDoubleDoubleBonusRules;

 protected:
  void ResetTableHighlight() override;
  void SetTableHighlight(WinningHand hand) override;
  void OnDealStarted() override;
  void OnDrawStarted() override;
};

}  // namespace videopoker
