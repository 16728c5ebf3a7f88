// Fills a store with N players, each with one token and one sync in the current week, and
// writes "id token" lines for the load scripts. Usage: server_bench_seed DATABASE-URL N OUT
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "online/records/UserSession.h"
#include "server/Clock.h"
#include "server/PlayerView.h"
#include "server/Storage.h"
#include "server/TimeText.h"
#include "server/Token.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s DATABASE-URL PLAYERS TOKENS-OUT\n", argv[0]);
    return 2;
  }
  std::string error;
  auto storage = server::OpenStorage(argv[1], 1, &error);
  if (!storage) {
    std::fprintf(stderr, "cannot open the store: %s\n", error.c_str());
    return 1;
  }
  int players = std::atoi(argv[2]);
  std::ofstream out(argv[3]);
  server::Clock clock;
  std::mt19937_64 random(42);
  for (int i = 0; i < players; ++i) {
    std::string token = *server::MintToken();
    auto id = storage->CreatePlayer("Guest", server::HashToken(token), "seed", clock.NowMicros());
    if (!id) return 1;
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
    if (storage->ApplySyncAndWait(sync) != server::SyncOutcome::Stored) return 1;
    out << *id << ' ' << token << '\n';
  }
  return 0;
}
