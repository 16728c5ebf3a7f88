// One tournament round's CPU in the server: the deal, the naming and paying of the hands (the
// rules alone), and a whole machine round through the tournament's routes as plain functions
// (authenticate, deal, store the start, end, pay and store the finish) on a SQLite store, with
// no HTTP, by one caller and by eight at once. The store lives in a new folder under $TMPDIR (or PELMORA_BENCH_DIR).
// Run: build/release/bin/server_tournament_bench
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchStore.h"
#include "engine/JsonFields.h"
#include "rules/TournamentKey.h"
#include "server/Clock.h"
#include "server/GameApi.h"
#include "server/Storage.h"
#include "server/TimeText.h"
#include "server/Token.h"
#include "server/TournamentApi.h"
#include "server/TournamentPlay.h"

namespace {

constexpr int kPlayers = 2'000;
const int64_t kNow = *server::ParseUtc("2024-03-06T12:00:00Z");

// Deal, draw, name and pay a Jacks or Better round from its key.
void BM_RoundRules(benchmark::State& state) {
  rules::DealSeed serverSeed{};
  serverSeed.fill(7);
  online::TournamentRoundRequest request;
  request.game = "jacks";
  request.stake = 100;
  std::string error;
  const rules::RoundRecord asked = *server::RequestedRound(request, &error);
  online::TournamentAction action;
  action.hold = {0, 2};
  uint64_t nonce = 0;
  for (auto _ : state) {
    const rules::RoundRecord dealt = server::Dealt(asked, rules::TournamentKey(serverSeed, "bench", nonce++), 0);
    auto ended = server::Ended(dealt, action, 10'000, &error);
    benchmark::DoNotOptimize(ended);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoundRules);

class BenchServer {
 public:
  static BenchServer& Get() {
    static BenchServer server;
    return server;
  }
  ~BenchServer() {
    tournament.reset();
    api.reset();
  }

  TempStore store;
  std::unique_ptr<server::Storage>& storage = store.storage;
  server::Clock clock{kNow};
  std::unique_ptr<server::GameApi> api;
  std::unique_ptr<server::TournamentApi> tournament;
  std::vector<std::string> authorizations;

 private:
  BenchServer() {
    api = std::make_unique<server::GameApi>(*storage, clock, std::nullopt, "bench", server::ApiLimits{});
    tournament = std::make_unique<server::TournamentApi>(*api, storage->Tournament(), clock);
    for (int i = 0; i < kPlayers; ++i) {
      char token[65];
      snprintf(token, sizeof token, "%064x", i + 1);  // tokens are 64 hex digits
      storage->CreatePlayer("Guest", server::HashToken(token), "bench", kNow);
      authorizations.push_back(std::string("Bearer ") + token);
    }
  }
};

// Machine rounds through the routes: each a start and an action, each a transaction. First the
// calling thread's CPU alone, then the process's (the store's checkpoint thread works for the
// callers too), by one caller and by eight at once, as a server's workers call; each caller plays
// its own players.
void BM_RoundThroughTheRoutes(benchmark::State& state) {
  auto& bench = BenchServer::Get();
  server::ApiRequest start;
  start.body = R"({"game":"jacks","stake":100,"multiplier":1})";
  const size_t callers = static_cast<size_t>(state.threads());
  size_t player = static_cast<size_t>(state.thread_index());
  for (auto _ : state) {
    start.authorization = bench.authorizations[player % bench.authorizations.size()];
    player += callers;
    const server::ApiAnswer started = bench.tournament->StartRound(start);
    if (started.status != 200) {
      state.SkipWithError(started.body.c_str());
      break;
    }
    server::ApiRequest act = start;
    act.pathId = std::to_string(engine::json::Read<online::TournamentRoundAnswer>(started.body)->id);
    act.body = R"({"hold":[0,1]})";
    if (bench.tournament->Act(act).status != 200) {
      state.SkipWithError("an action failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoundThroughTheRoutes)->MinTime(2);
BENCHMARK(BM_RoundThroughTheRoutes)->MinTime(2)->MeasureProcessCPUTime()->UseRealTime()->Threads(1)->Threads(8);

}  // namespace
