// Jacks or Better: the plain five-card round of VideoPokerGame with its pay-table row lit.
#pragma once

#include "videopoker/VideoPokerGame.h"

namespace videopoker {

class JacksOrBetterGame : public VideoPokerGameOf<JacksOrBetterGame> {
 public:
  const char* TypeName() const override { return "JacksOrBetterGame"; }
  GameType Game() const override { return GameType::JacksOrBetter; }
  AllEvaluatorBase& FinalEvaluator() override { return evaluatorJacksOrBetterRules; }

  EvaluatorJacksOrBetterRules evaluatorJacksOrBetterRules;

 protected:
  void ResetTableHighlight() override;
  void SetTableHighlight(WinningHand hand) override;
};

}  // namespace videopoker
