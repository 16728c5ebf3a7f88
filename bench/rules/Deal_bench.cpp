// What a deal costs on its round's stream: one whole machine round (shuffle, five replacements,
// two Draw Blue cards) replayed from its key, and the stream's numbers by themselves (one
// HMAC-SHA256 block every eight).
#include <benchmark/benchmark.h>

#include "rules/MachineDeal.h"

namespace {

void BM_ReplayMachineRound(benchmark::State& state) {
  rules::RoundKey key{rules::SeedFromNumber(1), 0};
  for (auto _ : state) {
    benchmark::DoNotOptimize(rules::ReplayMachineRound(key, 0));
    ++key.nonce;
  }
}
BENCHMARK(BM_ReplayMachineRound);

void BM_StreamWord(benchmark::State& state) {
  rules::DealStream stream({rules::SeedFromNumber(1), 0});
  for (auto _ : state) benchmark::DoNotOptimize(stream.NextWord());
}
BENCHMARK(BM_StreamWord);

}  // namespace
