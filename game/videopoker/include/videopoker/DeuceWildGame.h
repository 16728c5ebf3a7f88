// Deuces Wild: the five-card round where every deuce shows its "wild" mark once it is face up,
// and a discarded deuce loses the mark as its replacement is chosen.
#pragma once

#include "videopoker/VideoPokerGame.h"

namespace videopoker {

class DeuceWildGame : public VideoPokerGameOf<DeuceWildGame> {
 public:
  const char* TypeName() const override { return "DeuceWildGame"; }
  GameType Game() const override { return GameType::DeuceWild; }
  AllEvaluatorBase& FinalEvaluator() override { return evaluatorDecuceWildRules; }

  EvaluatorDecuceWildRules evaluatorDecuceWildRules;

 protected:
  void ResetTableHighlight() override;
  void SetTableHighlight(WinningHand hand) override;
  void AfterFlip(int slot) override;
  void OnReplacing(int slot) override;
};

}  // namespace videopoker
