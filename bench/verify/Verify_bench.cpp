// pelmora-verify on 100,000 JSON lines of rounds as the game records them, read, replayed and
// paid on one core: four machines and the table in turn (the table's deals biased after five
// dealer wins, so retried as often as play ever retries them).
#include <benchmark/benchmark.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "RoundVerifier.h"
#include "rules/RoundRules.h"

namespace {

constexpr int kRounds = 100'000;

rules::RoundRecord RoundOf(int index) {
  static const char* const kGames[] = {"jacks", "deuces", "ddb", "twa", "crazy4"};
  rules::RoundRecord record;
  record.id = index + 1;
  record.time = "2026-12-23T18:00:00+01:00";
  record.game = kGames[index % 5];
  record.key = {rules::SeedFromNumber(7), static_cast<std::uint64_t>(index)};
  record.balanceBefore = 1'000'000;
  if (record.IsTable()) {
    record.table = 3;
    record.stake = 100;
    record.bets = {100, 100, 100, 100};
    record.dealerWins = 5;
    record.decision = 1;
    record.dealt.resize(10);
  } else {
    record.multiplier = record.game == "twa" ? 1 : 5;
    record.stake = 1000;
    record.holds = {0, 2};
    record.dealt.resize(5);
    record.final.resize(5);
    if (record.game == "twa") record.blue.resize(7);
  }
  std::string fault;
  const auto settled = rules::Recomputed(record, &fault);  // the cards, hands and pays the rules give
  if (!settled) throw std::logic_error("the benchmark's round is malformed: " + fault);
  return *settled;
}

void BM_VerifyRounds(benchmark::State& state) {
  std::string lines;
  for (int i = 0; i < kRounds; ++i) lines += rules::RoundRecordLine(RoundOf(i)) + "\n";
  for (auto _ : state) {
    std::istringstream in(lines);
    const verify::Outcome outcome = verify::CheckLines(in);
    if (outcome.exitCode != 0 || outcome.checked != kRounds) state.SkipWithError(outcome.message.c_str());
  }
  state.SetItemsProcessed(state.iterations() * kRounds);
}
BENCHMARK(BM_VerifyRounds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
