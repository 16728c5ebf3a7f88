// Fills a store with N players, each with one token, one sync in the current week and tournament
// seeds whose client seed is "bench-ID" (the rounds script tells answers apart by it), and
// writes "id token" lines for the load scripts. Usage: server_bench_seed DATABASE-URL N OUT
// Several threads seed at once, so a database that syncs every commit to the disk (PostgreSQL)
// commits theirs together.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "records/UserSession.h"
#include "server/Clock.h"
#include "server/PlayerView.h"
#include "server/Storage.h"
#include "server/TimeText.h"
#include "server/Token.h"
#include "server/TournamentSeeds.h"

namespace {

constexpr int kThreads = 8;

// One new player with its first sync; the "id token" line, or "" on failure.
std::string SeedOne(server::Storage& storage, const server::Clock& clock, std::mt19937_64& random) {
  std::string token = *server::MintToken();
  auto id = storage.CreatePlayer("Guest", server::HashToken(token), "seed", clock.NowMicros());
  if (!id) return "";
  online::UserSession session;
  session.username = "Guest" + std::to_string(*id);
  session.balance = std::to_string(random() % 10'000'000);
  session.level = std::to_string(random() % 50);
  session.userstats = R"({"RoundsPlayed":120,"HandsWon":48,"RewardNo":3})";
  server::SyncWrite sync;
  sync.playerId = *id;
  sync.device = "seed";
  sync.sequence = 1;
  sync.username = session.username;
  sync.balance = std::stoll(session.balance);
  sync.session = engine::json::Write(session);
  sync.publicRow = engine::json::Write(server::PublicRow(session, *id, ""));
  sync.nowMicros = clock.NowMicros();
  sync.week = server::WeekStart(sync.nowMicros);
  if (storage.ApplySyncAndWait(sync) != server::SyncOutcome::Stored) return "";
  auto active = server::NewServerSeed();
  auto next = server::NewServerSeed();
  if (!active || !next ||
      !storage.Tournament().Seeds(*id, server::TournamentSeeds{*active, *next, "bench-" + std::to_string(*id), 0, "", "", 0}))
    return "";
  return std::to_string(*id) + ' ' + token + '\n';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s DATABASE-URL PLAYERS TOKENS-OUT\n", argv[0]);
    return 2;
  }
  std::string error;
  auto storage = server::OpenStorage(argv[1], kThreads, &error);
  if (!storage) {
    std::fprintf(stderr, "cannot open the store: %s\n", error.c_str());
    return 1;
  }
  int players = std::atoi(argv[2]);
  std::ofstream out(argv[3]);
  server::Clock clock;
  std::mutex writing;
  std::atomic<int> next{0};
  std::atomic<bool> failed{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      std::mt19937_64 random(42 + t);
      while (!failed && next++ < players) {
        std::string line = SeedOne(*storage, clock, random);
        if (line.empty()) failed = true;
        std::lock_guard lock(writing);
        out << line;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  if (failed) std::fprintf(stderr, "seeding failed\n");
  return failed ? 1 : 0;
}
