// A machine's ranking of hands: an ordered list of hand patterns where the first match names the
// hand. RuleList holds its patterns by value and counts each hand once for all of them, so naming a
// hand allocates nothing and calls no virtual function on the way.
#pragma once

#include <array>
#include <cstddef>
#include <tuple>
#include <typeinfo>

#include "videopoker/HandFeatures.h"
#include "videopoker/IHandEvaluationStrategy.h"
#include "videopoker/WinningHand.h"

namespace videopoker {

class AllGamesRuleBase {
 public:
  virtual ~AllGamesRuleBase() = default;
  // The WinningHand of the first pattern that the cards form, None when there is none.
  virtual WinningHand HasWinningHand(Hand cards) = 0;
};

// A list of pattern types in ranking order, for building rule lists from one another.
template <class... Patterns>
struct StrategyList {};

template <class List, class... More>
struct AppendStrategies;
template <class... Patterns, class... More>
struct AppendStrategies<StrategyList<Patterns...>, More...> {
  using Type = StrategyList<Patterns..., More...>;
};

template <class List>
class RuleList;

// A rule list over these pattern types, tried in the order given. A list object and its patterns'
// fields belong to one caller at a time (give each thread its own list).
template <class... Patterns>
class RuleList<StrategyList<Patterns...>> : public AllGamesRuleBase {
 public:
  static constexpr std::size_t kStrategyCount = sizeof...(Patterns);

  WinningHand HasWinningHand(Hand cards) final {
    const HandFeatures features(cards);
    return std::apply(
        [&](auto&... strategy) {
          WinningHand result = WinningHand::None;
          (void)((strategy.Matches(features, cards) &&
                  (result = std::remove_reference_t<decltype(strategy)>::kWinningHand, true)) ||
                 ...);
          return result;
        },
        strategies);
  }

  // The WinningHand a pattern object stands for, by its class; None for a null pattern or a class
  // this list does not hold.
  static WinningHand GetWinningHandForStrategy(const IHandEvaluationStrategy* strategy) {
    if (strategy == nullptr) return WinningHand::None;
    WinningHand result = WinningHand::None;
    (void)((typeid(*strategy) == typeid(Patterns) && (result = Patterns::kWinningHand, true)) || ...);
    return result;
  }

  // The list's pattern objects in ranking order.
  std::array<IHandEvaluationStrategy*, kStrategyCount> Strategies() {
    return std::apply([](auto&... strategy) { return std::array<IHandEvaluationStrategy*, kStrategyCount>{&strategy...}; },
                      strategies);
  }

 private:
  std::tuple<Patterns...> strategies;
};

}  // namespace videopoker
