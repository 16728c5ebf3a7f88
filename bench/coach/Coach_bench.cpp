// The coach's speed: all 32 hold values of one hand (single thread, after the tables), ranking a
// five-card hand by table, building the one-time tables, and a machine's whole return on two
// threads. Hands come from a fixed list of random deals, so every run measures the same work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "coach/Combinations.h"
#include "coach/MachineReturn.h"
#include "coach/VideoPokerCoach.h"
#include "videopoker/RuleLists.h"

namespace {

using coach::VideoPokerCoach;
using videopoker::GameType;

constexpr GameType kGames[] = {GameType::JacksOrBetter, GameType::DeuceWild, GameType::DoubleDoubleBonus,
                               GameType::ThreeWaysAction};

std::vector<std::array<int, 5>> RandomDeals(std::size_t count) {
  std::mt19937 random(1);
  std::vector<std::array<int, 5>> deals(count);
  std::array<int, 52> deck{};
  for (int code = 0; code < 52; ++code) deck[code] = code;
  for (auto& deal : deals) {
    std::shuffle(deck.begin(), deck.end(), random);
    std::copy_n(deck.begin(), 5, deal.begin());
  }
  return deals;
}

const VideoPokerCoach& CoachFor(GameType game) {
  static std::map<GameType, std::unique_ptr<VideoPokerCoach>> coaches;
  auto& coach = coaches[game];
  if (coach == nullptr) coach = std::make_unique<VideoPokerCoach>(game, 1);
  return *coach;
}

void SetGameLabel(benchmark::State& state, GameType game) { state.SetLabel(std::string(videopoker::ToString(game))); }

void BM_HoldValues(benchmark::State& state) {
  const GameType game = kGames[state.range(0)];
  const VideoPokerCoach& coach = CoachFor(game);
  const auto deals = RandomDeals(4096);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(coach.ValuesByHold(deals[next]));
    next = (next + 1) % deals.size();
  }
  SetGameLabel(state, game);
}
BENCHMARK(BM_HoldValues)->DenseRange(0, 3);

void BM_RankedHolds(benchmark::State& state) {
  const GameType game = kGames[state.range(0)];
  const VideoPokerCoach& coach = CoachFor(game);
  const auto deals = RandomDeals(4096);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(coach.RankedHolds(deals[next]));
    next = (next + 1) % deals.size();
  }
  SetGameLabel(state, game);
}
BENCHMARK(BM_RankedHolds)->DenseRange(0, 3);

// Every five-card hand ranked by the table, walking the hands in index order as the coach's
// table builds do; items are hands.
void BM_RankEveryHandByTable(benchmark::State& state) {
  videopoker::JacksOrBetterStrategies list;
  const coach::HandRanking ranking(list);
  const std::int64_t hands = coach::Choose(52, 5);
  for (auto _ : state) {
    int wins = 0;
    for (std::int64_t index = 0; index < hands; ++index) wins += ranking.AtIndex(index) != videopoker::WinningHand::None;
    benchmark::DoNotOptimize(wins);
  }
  state.SetItemsProcessed(state.iterations() * hands);
}
BENCHMARK(BM_RankEveryHandByTable)->Unit(benchmark::kMillisecond);

// Random hands given as five codes in any order: sorting, the index and the look-up.
void BM_RankRandomHandByTable(benchmark::State& state) {
  videopoker::JacksOrBetterStrategies list;
  const coach::HandRanking ranking(list);
  const auto deals = RandomDeals(4096);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ranking.Rank(deals[next]));
    next = (next + 1) % deals.size();
  }
}
BENCHMARK(BM_RankRandomHandByTable);

void BM_BuildTables(benchmark::State& state) {
  const GameType game = kGames[state.range(0)];
  for (auto _ : state) {
    const VideoPokerCoach coach(game, 1);
    benchmark::DoNotOptimize(&coach);
  }
  SetGameLabel(state, game);
}
BENCHMARK(BM_BuildTables)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

// Wall time on two threads, tables already built.
void BM_MachineReturn(benchmark::State& state) {
  const GameType game = kGames[state.range(0)];
  const VideoPokerCoach& coach = CoachFor(game);
  for (auto _ : state) benchmark::DoNotOptimize(coach::MachineReturn(coach, 2));
  SetGameLabel(state, game);
}
BENCHMARK(BM_MachineReturn)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
