// The crash test: the server is killed with SIGKILL while 50 clients sync 1,000 times at once,
// then restarted on the same store. Every sync that was answered 200 must be there. Five rounds.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <thread>

#include "LiveTest.h"

namespace servertest {
namespace {

constexpr int kClients = 50;
constexpr int kSyncsPerClient = 20;
constexpr int kRounds = 5;

using Fault = LiveTest;

TEST_P(Fault, EveryAnsweredSyncSurvivesAKill) {
  std::vector<TestPlayer> players;
  for (int i = 0; i < kClients; ++i) players.push_back(server_.Register());
  std::mt19937 random(20240306);

  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::atomic<int64_t>> answered(kClients);
    std::atomic<int> answers{0};
    std::atomic<int> finished{0};
    int port = server_.Port();
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
      clients.emplace_back([&, c] {
        auto connect = [port] {
          auto client = std::make_unique<httplib::Client>("127.0.0.1", port);
          client->set_keep_alive(true);
          client->set_read_timeout(5, 0);
          return client;
        };
        auto client = connect();
        for (int k = 1; k <= kSyncsPerClient; ++k) {
          int64_t sequence = round * 1000 + k;
          httplib::Headers headers{{"Authorization", "Bearer " + players[c].token},
                                   {"X-Device", "crash-test"},
                                   {"X-Sync-Seq", std::to_string(sequence)}};
          auto body = engine::json::Write(Session("C" + std::to_string(c), sequence));
          std::string path = "/usersession/" + players[c].Id();
          auto result = client->Patch(path.c_str(), headers, body, "application/json");
          if (!result) {  // a dropped keep-alive connection, or the server is gone: one retry tells
            client = connect();
            result = client->Patch(path.c_str(), headers, body, "application/json");
          }
          if (!result || result->status != 200) break;
          answered[c] = sequence;
          ++answers;
        }
        ++finished;
      });
    }
    // Kill somewhere in the middle of the run, at a different point each round.
    int killAt = std::uniform_int_distribution<int>(100, 800)(random);
    while (answers < killAt && finished < kClients) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server_.Process().Kill();
    for (auto& client : clients) client.join();

    ASSERT_TRUE(server_.Restart(kNow)) << "round " << round;
    int lost = 0;
    for (int c = 0; c < kClients; ++c) {
      auto row = RowOf(players[c]);
      int64_t stored = row["balance"].is_string() ? std::stoll(row["balance"].get<std::string>()) : 0;
      if (stored < answered[c]) ++lost;
      EXPECT_GE(stored, answered[c]) << "round " << round << ", client " << c;
    }
    EXPECT_EQ(lost, 0) << "round " << round << " killed after " << answers << " answers";
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, Fault, ::testing::Values("sqlite", "postgresql"));

}  // namespace
}  // namespace servertest
