// The session review's figures over 1,000 rounds of coach values (exact fractions summed, the
// three costliest kept, three cumulative lines): the review opens within a frame or two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "coach/SessionFigures.h"
#include "coach/VideoPokerCoach.h"

namespace {

std::vector<coach::ReviewRound> CoachRounds(std::size_t count) {
  static const coach::VideoPokerCoach coach(videopoker::GameType::JacksOrBetter, 5);
  std::mt19937 random(7);
  std::vector<coach::ReviewRound> rounds;
  std::array<int, 52> deck{};
  for (int c = 0; c < 52; ++c) deck[static_cast<std::size_t>(c)] = c;
  for (std::size_t i = 0; i < count; ++i) {
    std::shuffle(deck.begin(), deck.end(), random);
    std::array<int, 5> dealt{deck[0], deck[1], deck[2], deck[3], deck[4]};
    coach::HoldValues values = coach.ValuesByHold(dealt), ranked = values;
    coach::SortBestFirst(ranked);
    std::int64_t stake = 25;
    rounds.push_back({stake, (random() % 3 == 0) ? 50 : 0, coach::CoinFraction::Times(stake, ranked[0].value),
                      coach::CoinFraction::Times(stake, values[random() % 32].value)});
  }
  return rounds;
}

void BM_ReviewThousandRounds(benchmark::State& state) {
  const auto rounds = CoachRounds(1000);
  for (auto _ : state) benchmark::DoNotOptimize(coach::ReviewSession(rounds));
}
BENCHMARK(BM_ReviewThousandRounds)->Unit(benchmark::kMillisecond);

}  // namespace
