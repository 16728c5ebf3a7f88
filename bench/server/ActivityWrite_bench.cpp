// What writing the players seen today costs the sync writer that does it: the rows gathered in
// ten seconds of syncs at a million players (about 50,000 new ones) in one transaction.
#include <benchmark/benchmark.h>

#include "BenchStore.h"
#include "server/PostgresConnection.h"
#include "server/SqlActivity.h"
#include "server/SqliteConnection.h"
#include "server/SqliteWriteLock.h"

namespace {

// `state.range(0)` rows of one new day at a time.
void WriteRows(benchmark::State& state, server::SqlConnection& db) {
  int64_t day = 20'000;
  for (auto _ : state) {
    std::vector<server::ActivityDays::Row> rows;
    for (int64_t player = 1; player <= state.range(0); ++player) rows.emplace_back(day, player);
    ++day;
    if (!server::WriteActivity(db, rows)) state.SkipWithError("the write failed");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_WriteActivityRows(benchmark::State& state) {
  TempStore store;
  std::string error;
  auto db = server::OpenSqlite(store.Path(), std::make_shared<server::SqliteWriteLock>(), &error);
  if (!db) return state.SkipWithError(error.c_str());
  WriteRows(state, *db);
}
BENCHMARK(BM_WriteActivityRows)->Arg(1'000)->Arg(50'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same on PostgreSQL, when PELMORA_BENCH_POSTGRES names a database (scripts/pg-test-cluster
// starts one): every statement is a round trip there.
void BM_WriteActivityRowsPostgres(benchmark::State& state) {
  const char* url = getenv("PELMORA_BENCH_POSTGRES");
  if (!url) return state.SkipWithError("PELMORA_BENCH_POSTGRES names no database");
  std::string error;
  auto storage = server::OpenStorage(url, 1, &error);
  auto db = storage ? server::OpenPostgres(url, &error) : nullptr;
  if (!db) return state.SkipWithError(error.c_str());
  WriteRows(state, *db);
}
BENCHMARK(BM_WriteActivityRowsPostgres)->Arg(1'000)->Arg(50'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
