// Three Way Action: three paid stages per round. The dealt five are paid at once (before any
// hold), the drawn five after the draw, and the seven cards after "Draw Blue" adds two more; the
// whole round is credited after the last stage.
#pragma once

#include "videopoker/VideoPokerGame.h"

namespace videopoker {

class ThreeWayActionGame : public VideoPokerGameOf<ThreeWayActionGame> {
 public:
  static constexpr float kPauseBetweenBlueCards = 0.5f;

  const char* TypeName() const override { return "ThreeWayActionGame"; }
  GameType Game() const override { return GameType::ThreeWaysAction; }
  AllEvaluatorBase& FinalEvaluator() override { return evaluateRulesDraw; }
  bool CanDrawBlue() const { return step() == MachineStep::BlueReady; }

  void DrawCards() override;
  // Stage 3: two more cards from the rest of the deck, seven cards named and the round paid.
  void DrawBlueCards();
  void ClearHoldIngCards() { ClearHoldingCards(); }

  EvaluatorThreeWayActionRulesDeal evaluateRulesDeal;
  EvaluatorThreeWayActionRulesDraw evaluateRulesDraw;
  EvaluatorThreeWayActionRulesDrawBlue evaluateRulesDrawBlue;

 protected:
  void PrepareDealView() override;
  void ReplayBlue() override { DrawBlueCards(); }
  void FinishDeal() override;
  void FinishDraw() override;
  void ShowServerHands(const rules::RoundRecord& local, const online::TournamentRoundAnswer& closed) override;

 private:
  // Names and pays one stage; plays the stage's coins unless the hand is None.
  void PayStage(AllEvaluatorBase& evaluator, Hand cards, int iteration);
  engine::Routine DrawBlueRoutine();
};

}  // namespace videopoker
