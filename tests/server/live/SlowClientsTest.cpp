// Clients that are slow to send their requests, or that open many connections, never keep
// other players from being served.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "LiveTest.h"
#include "RawHttp.h"

namespace servertest {
namespace {

constexpr const char* kPartialHead = "GET /health HTTP/1.1\r\nHost: x\r\nX-Slow: 1\r\n";

using SlowClients = LiveTest;

struct OpenSockets {
  std::vector<int> fds;
  ~OpenSockets() {
    for (int fd : fds) close(fd);
  }
};

// Sends one more header line every 100 ms until the server closes the connection; true when
// it did so within `limit`.
bool ServerClosesTrickle(int fd, std::chrono::seconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    pollfd watch{fd, POLLIN, 0};
    if (poll(&watch, 1, 100) > 0) {
      char byte;
      if (recv(fd, &byte, 1, MSG_DONTWAIT) <= 0) return true;
    }
    if (!SendAll(fd, "X-Slow: 1\r\n")) return true;
  }
  return false;
}

TEST_P(SlowClients, HealthAndSyncsAnswerWhile200ConnectionsSendHalfAHead) {
  TestPlayer player = server_.Register();
  OpenSockets slow;
  for (int i = 0; i < 200; ++i) {
    int fd = ConnectLoopback(server_.Port(), "127.0.0.2");
    ASSERT_GE(fd, 0) << "connection " << i;
    ASSERT_TRUE(SendAll(fd, kPartialHead));
    slow.fds.push_back(fd);
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(server_.Call("GET", "/health").status, 200) << "call " << i;
  EXPECT_EQ(server_.Sync(player, Session("P", 10), "d", 1).status, 200);
}

TEST_P(SlowClients, AHeadThatTricklesInIsCutAtItsDeadline) {
  server_.AddArguments({"--head-timeout", "1"});
  ASSERT_TRUE(server_.Restart(kNow));
  int fd = ConnectLoopback(server_.Port());
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(SendAll(fd, kPartialHead));
  // Each line comes well inside any read timeout; only a deadline for the whole head ends it.
  EXPECT_TRUE(ServerClosesTrickle(fd, std::chrono::seconds(60)));
  close(fd);
  EXPECT_EQ(server_.Call("GET", "/health").status, 200);
}

TEST_P(SlowClients, OneAddressHoldsAtMostItsShareOfConnections) {
  server_.AddArguments({"--connections-per-address", "5"});
  ASSERT_TRUE(server_.Restart(kNow));
  OpenSockets held;
  for (int i = 0; i < 5; ++i) {
    held.fds.push_back(ConnectLoopback(server_.Port(), "127.0.0.3"));
    ASSERT_GE(held.fds.back(), 0);
  }
  std::string refused = RawExchange(server_.Port(), "GET /health HTTP/1.1\r\nHost: x\r\n\r\n", "127.0.0.3");
  EXPECT_EQ(FirstStatus(refused), 429) << refused;
  EXPECT_NE(refused.find("too many connections from this address"), std::string::npos) << refused;
  // Another address is served, and a slot freed is taken again.
  EXPECT_EQ(server_.Call("GET", "/health").status, 200);
  close(held.fds.back());
  held.fds.pop_back();
  std::string again;
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (FirstStatus(again) != 200 && std::chrono::steady_clock::now() < end) {
    again = RawExchange(server_.Port(), "GET /health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "127.0.0.3");
  }
  EXPECT_EQ(FirstStatus(again), 200) << again;
}

INSTANTIATE_TEST_SUITE_P(Backends, SlowClients, ::testing::Values("sqlite"));

}  // namespace
}  // namespace servertest
