// Cost of one table deal (fair, and biased after five dealer wins) and of one player-versus-
// dealer comparison.
#include <benchmark/benchmark.h>

#include <vector>

#include "crazy4/ArrangeCards.h"
#include "crazy4/Rules.h"
#include "engine/Random.h"

namespace {

using crazy4::ArrangeCards;
using crazy4::Hand;
using crazy4::Model;

void BM_getBiasedValue(benchmark::State& state) {
  engine::Random::Seed(1);
  const auto dealerWins = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ArrangeCards::getBiasedValue(dealerWins));
}
BENCHMARK(BM_getBiasedValue)->Arg(0)->Arg(5);

// Comparisons over a fixed set of fair deals, so every class and tie-break path is taken in
// the proportions play brings.
void BM_CalculateScoreBankervsPlayer(benchmark::State& state) {
  engine::Random::Seed(2);
  std::vector<std::vector<Model::Cards>> deals;
  for (int i = 0; i < 4096; ++i) deals.push_back(ArrangeCards::getBiasedValue(0));
  std::size_t next = 0;
  for (auto _ : state) {
    const Hand deal(deals[next]);
    benchmark::DoNotOptimize(crazy4::Rules::CalculateScoreBankervsPlayer(deal.last(5), deal.first(5)));
    next = (next + 1) % deals.size();
  }
}
BENCHMARK(BM_CalculateScoreBankervsPlayer);

}  // namespace
