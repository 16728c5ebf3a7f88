// The load benchmark's yardstick: the least a sync server can do on the same stack, measured in
// the same run as pelmora-server. cpp-httplib (TCP_NODELAY, keep-alive) and SQLite (WAL,
// synchronous=NORMAL); a sync upserts one row by id and answers a fixed body, with no token,
// no sequence and no ranking; the leaderboard route answers a fixed body of a given size. A
// tournament round's start inserts one row (a fixed record) and answers its id, its action
// updates that row by id: no token, seeds, deal, pays or entry; the player is the X-Bench-Player
// header, echoed as the client seed the rounds script tells answers apart by.
// Usage: server_bench_anchor PORT DATABASE-FILE PLAYERS THREADS LEADERBOARD-BYTES
#include <httplib.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

constexpr const char* kSyncAnswer = R"({"success":true,"message":"stored"})";
constexpr size_t kRoundRecordBytes = 400;  // about a dealt round's record line

std::string RoundAnswer(int64_t id, const std::string& player, const char* state) {
  return R"({"success":true,"id":)" + std::to_string(id) + R"(,"state":")" + state + R"(","clientSeed":"bench-)" +
         player + R"("})";
}

bool Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  std::fprintf(stderr, "anchor: %s: %s\n", sql, message ? message : "?");
  sqlite3_free(message);
  return false;
}

// One row per seeded player, as the real store has before the first sync.
bool Seed(sqlite3* db, int players) {
  if (!Exec(db, "CREATE TABLE IF NOT EXISTS players(id INTEGER PRIMARY KEY, session TEXT NOT NULL)") ||
      !Exec(db, "BEGIN")) {
    return false;
  }
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO players(id, session) VALUES(?, '{}')", -1, &insert, nullptr);
  for (int id = 1; id <= players; ++id) {
    sqlite3_bind_int64(insert, 1, id);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  return Exec(db, "COMMIT");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s PORT DATABASE-FILE PLAYERS THREADS LEADERBOARD-BYTES\n", argv[0]);
    return 2;
  }
  int port = std::atoi(argv[1]);
  sqlite3* db = nullptr;
  if (sqlite3_open(argv[2], &db) != SQLITE_OK || !Exec(db, "PRAGMA journal_mode=WAL") ||
      !Exec(db, "PRAGMA synchronous=NORMAL") || !Seed(db, std::atoi(argv[3]))) {
    return 1;
  }
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO players(id, session) VALUES(?, ?) "
                     "ON CONFLICT(id) DO UPDATE SET session = excluded.session",
                     -1, &upsert, nullptr);
  if (!Exec(db, "CREATE TABLE IF NOT EXISTS rounds(id INTEGER PRIMARY KEY, player_id INTEGER NOT NULL,"
                " state TEXT NOT NULL, record TEXT NOT NULL)")) {
    return 1;
  }
  sqlite3_stmt* startRound = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO rounds(player_id, state, record) VALUES(?, 'open', ?)", -1, &startRound, nullptr);
  sqlite3_stmt* endRound = nullptr;
  sqlite3_prepare_v2(db, "UPDATE rounds SET state = 'closed', record = ? WHERE id = ?", -1, &endRound, nullptr);
  const std::string record(kRoundRecordBytes, 'r');
  std::mutex writing;
  std::string leaderboard(static_cast<size_t>(std::atol(argv[5])), ' ');

  httplib::Server http;
  size_t threads = static_cast<size_t>(std::atoi(argv[4]));
  http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  http.set_tcp_nodelay(true);
  http.set_keep_alive_max_count(100'000);
  http.set_keep_alive_timeout(5);
  http.Patch(R"(/usersession/(\d+))", [&](const httplib::Request& request, httplib::Response& response) {
    {
      std::lock_guard lock(writing);
      sqlite3_bind_int64(upsert, 1, std::atoll(request.matches[1].str().c_str()));
      sqlite3_bind_text(upsert, 2, request.body.data(), static_cast<int>(request.body.size()), SQLITE_STATIC);
      sqlite3_step(upsert);
      sqlite3_reset(upsert);
    }
    response.set_content(kSyncAnswer, "application/json");
  });
  http.Post("/tournament/rounds", [&](const httplib::Request& request, httplib::Response& response) {
    const std::string player = request.get_header_value("X-Bench-Player");
    int64_t id = 0;
    {
      std::lock_guard lock(writing);
      sqlite3_bind_int64(startRound, 1, std::atoll(player.c_str()));
      sqlite3_bind_text(startRound, 2, record.data(), static_cast<int>(record.size()), SQLITE_STATIC);
      sqlite3_step(startRound);
      sqlite3_reset(startRound);
      id = sqlite3_last_insert_rowid(db);
    }
    response.set_content(RoundAnswer(id, player, "open"), "application/json");
  });
  http.Post(R"(/tournament/rounds/(\d+)/act)", [&](const httplib::Request& request, httplib::Response& response) {
    const int64_t id = std::atoll(request.matches[1].str().c_str());
    {
      std::lock_guard lock(writing);
      sqlite3_bind_text(endRound, 1, record.data(), static_cast<int>(record.size()), SQLITE_STATIC);
      sqlite3_bind_int64(endRound, 2, id);
      sqlite3_step(endRound);
      sqlite3_reset(endRound);
    }
    response.set_content(RoundAnswer(id, request.get_header_value("X-Bench-Player"), "closed"), "application/json");
  });
  http.Get(R"(/userleaderboard/15/(\d+))", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(leaderboard, "application/json");
  });
  http.Get("/health", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"success":true})", "application/json");
  });
  return http.listen("127.0.0.1", port) ? 0 : 1;
}
