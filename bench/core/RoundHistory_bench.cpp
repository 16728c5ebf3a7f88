// Recording one finished round on the frame that finishes it: the insert into the history's file
// (WAL, no sync) and the trim to the newest 10,000, the history already full.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/RoundHistory.h"

namespace {

// Builds one sample round, adds it kKept times untimed, then times further adds of the same record
// under a new nonce. The database sits in a fresh temporary folder that is deleted at the end.
rules::RoundRecord ThreeWayRound() {
  rules::RoundRecord record;
  record.time = "2026-12-23T18:00:00+01:00";
  record.game = "twa";
  record.multiplier = 1;
  record.stake = 1000;
  record.key = {rules::SeedFromNumber(1), 0};
  for (const char* text : {"JC", "JH", "9C", "KC", "AC"}) record.dealt.push_back(*rules::CardFromText(text));
  record.holds = {0, 1, 4};
  record.final = record.dealt;
  record.blue = record.dealt;
  record.blue.push_back(*rules::CardFromText("2H"));
  record.blue.push_back(*rules::CardFromText("AH"));
  record.hands = {"JacksOrBetter", "JacksOrBetter", "DoublePair"};
  record.pays = {2000, 2000, 3000};
  record.win = 7000;
  // The balances follow from the stake and the pays: 50000 - 1000 + (2000 + 2000 + 3000) = 56000.
  record.balanceBefore = 50000;
  record.balanceAfter = 56000;
  record.coach = {true, {0, 1, 4}, 0, {18012, 16215}, {18012, 16215}};
  return record;
}

void BM_RecordRound(benchmark::State& state) {
  // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "pelmora-bench-XXXXXX").string();
  const std::filesystem::path folder = mkdtemp(pattern.data());
  {
    // Scoped so that the history is destroyed before its folder is removed.
    core::RoundHistory history;
    history.Open(folder / "rounds.db");
    rules::RoundRecord record = ThreeWayRound();
    for (std::int64_t i = 0; i < core::RoundHistory::kKept; ++i) history.Add(record);
    for (auto _ : state) {
      // The filling rounds all carry nonce 0; the timed ones count up from 1, so no two of them
      // share a key.
      ++record.key.nonce;
      benchmark::DoNotOptimize(history.Add(record));
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RecordRound)->Unit(benchmark::kMicrosecond);

}  // namespace
