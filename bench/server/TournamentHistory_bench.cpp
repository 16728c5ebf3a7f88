// A player's tournament history in a store of 10 million rounds: the last 100 closed rounds of a
// random player, read through the store, and answered through the route (authenticate, read,
// parse and show each round) with no HTTP. The store is filled once, straight through SQL in one
// transaction: 100,000 players taking turns, so each player's rounds lie spread over the table as
// a busy week leaves them. It lives in a new folder under $TMPDIR (or PELMORA_BENCH_DIR) and
// takes about 9 GB while it runs; PELMORA_BENCH_ROUNDS sets another number of rounds.
// Run: build/release/bin/server_history_bench
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchStore.h"
#include "rules/RoundRecord.h"
#include "rules/TournamentKey.h"
#include "server/Clock.h"
#include "server/GameApi.h"
#include "server/TimeText.h"
#include "server/Token.h"
#include "server/TournamentApi.h"
#include "server/TournamentPlay.h"

namespace {

constexpr int64_t kPlayers = 100'000;
constexpr int64_t kDefaultRounds = 10'000'000;
constexpr int kTokens = 1'000;  // players the route is asked for, each with a token
const int64_t kNow = *server::ParseUtc("2024-03-06T12:00:00Z");

void Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    fprintf(stderr, "%s: %s\n", sql, message ? message : "?");
    abort();
  }
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
    abort();
  }
  return statement;
}

void Step(sqlite3_stmt* statement) {
  if (sqlite3_step(statement) != SQLITE_DONE) {
    fprintf(stderr, "a fill statement failed: %s\n", sqlite3_errmsg(sqlite3_db_handle(statement)));
    abort();
  }
  sqlite3_reset(statement);
}

// A closed Jacks or Better round's record line as the server stores it.
std::string ClosedRecord() {
  online::TournamentRoundRequest request;
  request.game = "jacks";
  request.stake = 100;
  std::string error;
  rules::DealSeed seed{};
  seed.fill(7);
  auto dealt = server::Dealt(*server::RequestedRound(request, &error), rules::TournamentKey(seed, "bench", 0), 0);
  dealt.time = server::FormatUtc(kNow);
  online::TournamentAction action;
  action.hold = {0, 1};
  return rules::RoundRecordLine(*server::Ended(dealt, action, 50'000, &error));
}

int64_t RoundsWanted() {
  const char* text = getenv("PELMORA_BENCH_ROUNDS");
  return text ? atoll(text) : kDefaultRounds;
}

std::string TokenOf(int64_t player) {
  char token[65];
  snprintf(token, sizeof token, "%064llx", static_cast<unsigned long long>(player));  // 64 hex digits
  return token;
}

// Players, a few of their tokens and the rounds, in one transaction without a journal (a failed
// fill is thrown away whole); the store's own log mode is set back afterwards.
void Fill(const std::string& path, int64_t rounds) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) abort();
  Exec(db, "PRAGMA journal_mode=OFF");
  Exec(db, "PRAGMA synchronous=OFF");
  Exec(db, "PRAGMA cache_size=-1048576");  // the player index's pages stay in memory while it grows
  Exec(db, "BEGIN");
  sqlite3_stmt* player = Prepare(db, "INSERT INTO players (id, username, created_at) VALUES (?, 'Guest', 0)");
  for (int64_t id = 1; id <= kPlayers; ++id) {
    sqlite3_bind_int64(player, 1, id);
    Step(player);
  }
  sqlite3_finalize(player);
  sqlite3_stmt* token = Prepare(db, "INSERT INTO tokens (hash, player_id, device, created_at) VALUES (?, ?, 'bench', 0)");
  for (int64_t id = 1; id <= kTokens; ++id) {
    const std::string hash = server::HashToken(TokenOf(id));
    sqlite3_bind_text(token, 1, hash.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(token, 2, id);
    Step(token);
  }
  sqlite3_finalize(token);
  const std::string record = ClosedRecord();
  const std::string commitment(64, 'c');
  sqlite3_stmt* round = Prepare(db,
                                "INSERT INTO tournament_rounds (player_id, week, game, debit, commitment, client_seed,"
                                " nonce, record, state, started_at, finished_at)"
                                " VALUES (?, 0, 'jacks', 100, ?, 'bench', ?, ?, 'closed', ?, ?)");
  sqlite3_bind_text(round, 2, commitment.c_str(), -1, SQLITE_STATIC);
  sqlite3_bind_text(round, 4, record.c_str(), -1, SQLITE_STATIC);
  for (int64_t i = 0; i < rounds; ++i) {
    sqlite3_bind_int64(round, 1, 1 + i % kPlayers);
    sqlite3_bind_int64(round, 3, i / kPlayers);
    sqlite3_bind_int64(round, 5, kNow + i);
    sqlite3_bind_int64(round, 6, kNow + i + 1);
    Step(round);
  }
  sqlite3_finalize(round);
  Exec(db, "COMMIT");
  Exec(db, "PRAGMA journal_mode=WAL");
  sqlite3_close(db);
}

class HistoryStore {
 public:
  static HistoryStore& Get() {
    static HistoryStore store;
    return store;
  }
  ~HistoryStore() {
    tournament.reset();
    api.reset();
  }

  TempStore store;
  int64_t rounds = RoundsWanted();
  server::Clock clock{kNow};
  std::unique_ptr<server::GameApi> api;
  std::unique_ptr<server::TournamentApi> tournament;

 private:
  HistoryStore() {
    store.storage.reset();  // the schema made, the fill writes alone
    const auto began = std::chrono::steady_clock::now();
    Fill(store.Path(), rounds);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    fprintf(stderr, "filled %lld rounds in %.0f s\n", static_cast<long long>(rounds), seconds);
    std::string error;
    store.storage = server::OpenStorage("sqlite:" + store.Path(), 8, &error);
    if (!store.storage) {
      fprintf(stderr, "cannot open the filled store: %s\n", error.c_str());
      abort();
    }
    api = std::make_unique<server::GameApi>(*store.storage, clock, std::nullopt, "bench", server::ApiLimits{});
    tournament = std::make_unique<server::TournamentApi>(*api, store.storage->Tournament(), clock);
  }
};

void BM_LastHundredFromTheStore(benchmark::State& state) {
  auto& bench = HistoryStore::Get();
  std::mt19937_64 random(42);
  for (auto _ : state) {
    auto rounds = bench.store.storage->Tournament().ClosedRounds(1 + static_cast<int64_t>(random() % kPlayers), 100);
    if (!rounds || rounds->size() != static_cast<size_t>(std::min<int64_t>(100, bench.rounds / kPlayers))) {
      state.SkipWithError("the read missed rounds");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LastHundredFromTheStore)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LastHundredThroughTheRoute(benchmark::State& state) {
  auto& bench = HistoryStore::Get();
  std::mt19937_64 random(43);
  server::ApiRequest request;
  request.limit = "100";
  for (auto _ : state) {
    request.authorization = "Bearer " + TokenOf(1 + static_cast<int64_t>(random() % kTokens));
    const server::ApiAnswer answer = bench.tournament->History(request);
    if (answer.status != 200) {
      state.SkipWithError(answer.body.c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LastHundredThroughTheRoute)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
