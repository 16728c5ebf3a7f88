// The evaluators through which the game controllers name a hand after a deal or a draw: one per
// rule list, each rejecting a hand that holds one card object twice before ranking it.
#pragma once

#include <functional>
#include <string>

#include "videopoker/AllGamesRuleBase.h"
#include "videopoker/Card.h"
#include "videopoker/RuleLists.h"
#include "videopoker/WinningHand.h"

namespace videopoker {

class AllEvaluatorBase {
 public:
  // Receives the texts meant for the "Winning Hand Text" label; the machine screen connects it.
  std::function<void(const std::string&)> result;

  virtual ~AllEvaluatorBase() = default;
  // This evaluator's rule list (one per evaluator, reused for every hand).
  virtual AllGamesRuleBase& GetRule() = 0;

  // Names the hand into winningHand. A hand holding one card object twice is not ranked: the label
  // and the debug log get "Duplicate cards found in the hand!", winningHand stays None and the result
  // is false. Otherwise true, also when no pattern matched (None).
  bool EvaluateRules(Hand cards, WinningHand& winningHand);
  // Two positions hold the same card object (identity, not equal rank and suit).
  static bool HasDuplicateCards(Hand cards);
  // Writes the message into the result label and the debug log.
  void DisplayMessage(const std::string& message);
};

template <class List>
class RuleEvaluator : public AllEvaluatorBase {
 public:
  List& GetRule() final { return rules; }

 private:
  List rules;
};

class EvaluatorDecuceWildRules final : public RuleEvaluator<DeueceWildStrategies> {};
class EvaluatorJacksOrBetterRules final : public RuleEvaluator<JacksOrBetterStrategies> {};
class EvaluatorDoubleDoubleBonusRules final : public RuleEvaluator<DoubleDoubleBonusStrategies> {};
class EvaluatorThreeWayActionRulesDeal final : public RuleEvaluator<ThreewayActionDealRulesStrategies> {};
class EvaluatorThreeWayActionRulesDraw final : public RuleEvaluator<ThreeWayActionRulesDrawStrategies> {};
class EvaluatorThreeWayActionRulesDrawBlue final : public RuleEvaluator<ThreeWayActionDrawBlueRulesStrategies> {};

}  // namespace videopoker
