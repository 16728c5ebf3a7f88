// Cost of one table deal (fair, and biased after five dealer wins) and of one player-versus-
// dealer comparison.
#include <benchmark/benchmark.h>

#include <vector>

#include "crazy4/ArrangeCards.h"
#include "crazy4/Rules.h"
#include "rules/DealStream.h"

namespace {

using crazy4::ArrangeCards;
using crazy4::Hand;
using crazy4::Model;

// Each deal on its own round's stream, as at the table.
void BM_getBiasedValue(benchmark::State& state) {
  const auto dealerWins = static_cast<std::int32_t>(state.range(0));
  rules::RoundKey key{rules::SeedFromNumber(1), 0};
  for (auto _ : state) {
    rules::DealStream stream(key);
    benchmark::DoNotOptimize(ArrangeCards::getBiasedValue(dealerWins, stream));
    ++key.nonce;
  }
}
BENCHMARK(BM_getBiasedValue)->Arg(0)->Arg(5);

// Comparisons over a fixed set of fair deals, so every class and tie-break path is taken in
// the proportions play brings.
void BM_CalculateScoreBankervsPlayer(benchmark::State& state) {
  std::vector<std::vector<Model::Cards>> deals;
  for (std::uint64_t nonce = 0; nonce < 4096; ++nonce) {
    rules::DealStream stream({rules::SeedFromNumber(2), nonce});
    deals.push_back(ArrangeCards::getBiasedValue(0, stream));
  }
  std::size_t next = 0;
  for (auto _ : state) {
    const Hand deal(deals[next]);
    benchmark::DoNotOptimize(crazy4::Rules::CalculateScoreBankervsPlayer(deal.last(5), deal.first(5)));
    next = (next + 1) % deals.size();
  }
}
BENCHMARK(BM_CalculateScoreBankervsPlayer);

}  // namespace
