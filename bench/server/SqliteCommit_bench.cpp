// What a write costs the SQLite store, checkpoints included: syncs through the batching writer
// (one caller, then many at once), and a new player (a transaction of its own). Each run
// writes long enough for the log to be started over many times, so the restarts' pauses are
// in the means. The store lives in a new folder under $TMPDIR (or PELMORA_BENCH_DIR, to
// measure another disk). Run: build/release/bin/server_sqlite_bench
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchStore.h"
#include "server/Storage.h"
#include "server/TimeText.h"
#include "server/Token.h"

namespace {

constexpr int kPlayers = 20'000;
const int64_t kNow = *server::ParseUtc("2024-03-06T12:00:00Z");

// One store for the whole program, filled once with players that have synced this week.
class BenchStore {
 public:
  static BenchStore& Get() {
    static BenchStore store;
    return store;
  }
  server::SyncWrite NextSync() {
    uint64_t n = next_++;
    server::SyncWrite sync;
    sync.playerId = 1 + static_cast<int64_t>((n * 7919) % kPlayers);  // spread over the table
    sync.device = "bench";
    sync.sequence = static_cast<int64_t>(n) + 2;
    sync.username = "Guest" + std::to_string(sync.playerId);
    sync.balance = static_cast<int64_t>((n * 104'729) % 10'000'000);
    // About the size of a real profile and its public row.
    sync.session = R"({"username":")" + sync.username + R"(","balance":")" + std::to_string(sync.balance) +
                   R"(","level":"12","userstats":)" + std::string(600, '1') + "}";
    sync.publicRow = R"({"id":)" + std::to_string(sync.playerId) + R"(,"name":")" + sync.username + R"("})";
    sync.nowMicros = kNow + static_cast<int64_t>(n);
    sync.week = server::WeekStart(sync.nowMicros);
    return sync;
  }

  TempStore store;
  std::unique_ptr<server::Storage>& storage = store.storage;

 private:
  BenchStore() {
    for (int i = 0; i < kPlayers; ++i) {
      storage->CreatePlayer("Guest", server::HashToken("seed-" + std::to_string(i)), "bench", kNow);
      storage->ApplySyncAndWait(NextSync());
    }
  }

  std::atomic<uint64_t> next_{0};
};

// One sync at a time: a batch of one, its commit and the checkpointer's work behind it.
void BM_SyncCommit(benchmark::State& state) {
  auto& store = BenchStore::Get();
  for (auto _ : state) {
    auto sync = store.NextSync();
    if (store.storage->ApplySyncAndWait(sync) != server::SyncOutcome::Stored) state.SkipWithError("a sync failed");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SyncCommit)->MinTime(3)->UseRealTime();
// Many request threads syncing at once: the writer batches them.
BENCHMARK(BM_SyncCommit)->MinTime(3)->UseRealTime()->Threads(16);

// A transaction outside the batcher: a new player and its token.
void BM_CreatePlayer(benchmark::State& state) {
  auto& store = BenchStore::Get();
  static std::atomic<uint64_t> next{0};  // token hashes are unique across the runs
  for (auto _ : state) {
    auto id = store.storage->CreatePlayer("New", server::HashToken("new-" + std::to_string(next++)), "bench", kNow);
    if (!id) state.SkipWithError("a player could not be created");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreatePlayer)->MinTime(2)->UseRealTime();

}  // namespace
