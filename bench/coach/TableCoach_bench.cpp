// Cost of the table coach: building its tables once, and one play-or-fold decision after.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "coach/TableCoach.h"

namespace {

using coach::TableCoach;
using coach::TableHand;

// Times the table coach's decisions and its Queens Up edge on hands drawn from a fixed seed. Both
// benchmarks fetch the shared coach before their loops, so the work of that call is not timed.
std::vector<TableHand> RandomHands(int count) {
  std::mt19937 random(7);
  std::vector<TableHand> hands;
  for (int i = 0; i < count; ++i) {
    std::vector<int> deck(52);
    for (int c = 0; c < 52; ++c) deck[c] = c;
    std::shuffle(deck.begin(), deck.end(), random);
    // The first five cards of one shuffled deck, so no card repeats within a hand.
    hands.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
  }
  return hands;
}

void BM_TableCoachAdvise(benchmark::State& state) {
  const TableCoach& coach = TableCoach::Instance();
  const std::vector<TableHand> hands = RandomHands(256);
  std::size_t next = 0;
  // The index wraps around, so the 256 hands are reused for as long as the loop runs.
  for (auto _ : state) benchmark::DoNotOptimize(coach.Advise(hands[next++ % hands.size()]));
}
BENCHMARK(BM_TableCoachAdvise)->Unit(benchmark::kMicrosecond);

void BM_TableCoachQueensUpEdge(benchmark::State& state) {
  const TableCoach& coach = TableCoach::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(coach.QueensUpEdge());
}
BENCHMARK(BM_TableCoachQueensUpEdge)->Unit(benchmark::kMillisecond);

}  // namespace
