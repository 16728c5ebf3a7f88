// Hands per second through each machine's rule list, single thread, over a fixed set of random
// hands from one deck (the same hands for every list of a size).
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "videopoker/AllEvaluatorBase.h"
#include "videopoker/Deck.h"
#include "videopoker/RuleLists.h"

namespace videopoker {
namespace {

constexpr int kHandsPerSet = 1 << 16;

// kHandsPerSet random hands of `size` cards, stored back to back.
std::vector<const Card*> RandomHands(const Deck& deck, int size) {
  std::mt19937 random(42);
  std::array<Card*, Deck::kCardCount> order = deck.arrCards;
  std::vector<const Card*> hands;
  hands.reserve(static_cast<std::size_t>(kHandsPerSet) * size);
  for (int h = 0; h < kHandsPerSet; ++h) {
    for (int i = 0; i < size; ++i) {  // partial Fisher-Yates: the first `size` cards are a uniform pick
      std::uniform_int_distribution<int> pick(i, Deck::kCardCount - 1);
      std::swap(order[i], order[pick(random)]);
      hands.push_back(order[i]);
    }
  }
  return hands;
}

template <class List, int Size>
void BM_RuleList(benchmark::State& state) {
  static const Deck deck;
  static const std::vector<const Card*> hands = RandomHands(deck, Size);
  List list;
  int h = 0;
  for (auto _ : state) {
    const Hand hand(hands.data() + static_cast<std::size_t>(h) * Size, Size);
    benchmark::DoNotOptimize(list.HasWinningHand(hand));
    h = (h + 1) & (kHandsPerSet - 1);
  }
  state.SetItemsProcessed(state.iterations());
}

// The controllers' path: the duplicate-card guard, then the list.
template <class Evaluator, int Size>
void BM_EvaluateRules(benchmark::State& state) {
  static const Deck deck;
  static const std::vector<const Card*> hands = RandomHands(deck, Size);
  Evaluator evaluator;
  WinningHand winningHand = WinningHand::None;
  int h = 0;
  for (auto _ : state) {
    const Hand hand(hands.data() + static_cast<std::size_t>(h) * Size, Size);
    benchmark::DoNotOptimize(evaluator.EvaluateRules(hand, winningHand));
    benchmark::DoNotOptimize(winningHand);
    h = (h + 1) & (kHandsPerSet - 1);
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_RuleList<DeueceWildStrategies, 5>)->Name("RuleList/DeucesWild");
BENCHMARK(BM_RuleList<JacksOrBetterStrategies, 5>)->Name("RuleList/JacksOrBetter");
BENCHMARK(BM_RuleList<DoubleDoubleBonusStrategies, 5>)->Name("RuleList/DoubleDoubleBonus");
BENCHMARK(BM_RuleList<ThreewayActionDealRulesStrategies, 5>)->Name("RuleList/ThreeWayActionDeal");
BENCHMARK(BM_RuleList<ThreeWayActionRulesDrawStrategies, 5>)->Name("RuleList/ThreeWayActionDraw");
BENCHMARK(BM_RuleList<ThreeWayActionDrawBlueRulesStrategies, 7>)->Name("RuleList/ThreeWayActionDrawBlue");
BENCHMARK(BM_EvaluateRules<EvaluatorJacksOrBetterRules, 5>)->Name("EvaluateRules/JacksOrBetter");
BENCHMARK(BM_EvaluateRules<EvaluatorThreeWayActionRulesDrawBlue, 7>)->Name("EvaluateRules/ThreeWayActionDrawBlue");

}  // namespace
}  // namespace videopoker
