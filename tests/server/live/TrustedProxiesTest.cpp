// A server behind proxies (--trusted-proxies): requests from a trusted proxy count against the
// per-address limits by the client that X-Forwarded-For names, the rightmost entry not itself
// trusted; the same header from any other peer is ignored.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LiveServer.h"
#include "LiveTest.h"
#include "RawHttp.h"

namespace servertest {
namespace {

constexpr const char* kProxy = "127.0.0.2";  // trusted by address; 127.0.1.0/24 by range
constexpr const char* kStranger = "127.0.0.3";

class TrustedProxiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.AddArguments({"--trusted-proxies", "127.0.0.2, 127.0.1.0/24", "--registrations-per-address", "2",
                          "--connections-per-address", "2"});
    std::string skip;
    ASSERT_TRUE(server_.Start("sqlite", kNow, &skip)) << skip;
  }

  // The status of a registration sent from `from` with these X-Forwarded-For lines.
  int Register(const std::string& from, const std::vector<std::string>& forwardedFor) {
    std::string body = R"({"username":"Guest","appid":"15"})";
    std::string request = "POST /usercreate HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n";
    for (const auto& line : forwardedFor) request += "X-Forwarded-For: " + line + "\r\n";
    request += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    return FirstStatus(RawExchange(server_.Port(), request, from));
  }

  LiveServer server_;
};

TEST_F(TrustedProxiesTest, ATrustedProxysRequestsCountByTheForwardedClient) {
  EXPECT_EQ(Register(kProxy, {"203.0.113.5"}), 200);
  EXPECT_EQ(Register(kProxy, {"203.0.113.5"}), 200);
  EXPECT_EQ(Register(kProxy, {"203.0.113.5"}), 429);
  // Another client behind the same proxy has its own count; a trusted hop to its right is
  // passed over, in one header line or in two.
  EXPECT_EQ(Register(kProxy, {"203.0.113.6, 127.0.1.9"}), 200);
  EXPECT_EQ(Register(kProxy, {"203.0.113.6", "127.0.1.9"}), 200);
  EXPECT_EQ(Register(kProxy, {"203.0.113.6"}), 429);
  // What a client writes to the left of its own address is not believed.
  EXPECT_EQ(Register(kProxy, {"198.51.100.1, 203.0.113.5"}), 429);
  EXPECT_EQ(Register(kProxy, {"not-an-address, 203.0.113.5"}), 429);
  // Without the header the proxy counts as itself.
  EXPECT_EQ(Register(kProxy, {}), 200);
}

TEST_F(TrustedProxiesTest, TheHeaderFromAnUntrustedPeerIsIgnored) {
  EXPECT_EQ(Register(kStranger, {"203.0.113.7"}), 200);
  EXPECT_EQ(Register(kStranger, {"203.0.113.8"}), 200);
  EXPECT_EQ(Register(kStranger, {"203.0.113.9"}), 429);
  EXPECT_EQ(Register(kStranger, {}), 429);
  EXPECT_EQ(Register(kProxy, {"203.0.113.9"}), 200);  // that client itself has used nothing
}

// A proxy carries many clients on its connections, so its address is not held to the cap on
// one client's connections; anyone else's is.
TEST_F(TrustedProxiesTest, ATrustedProxyMayHoldMoreConnectionsThanOneClient) {
  auto held = [&](const char* from) {
    std::vector<int> sockets;
    for (int i = 0; i < 3; ++i) sockets.push_back(ConnectLoopback(server_.Port(), from));
    return sockets;
  };
  std::vector<int> proxy = held(kProxy);
  std::vector<int> stranger = held(kStranger);
  std::string health = "GET /health HTTP/1.1\r\nHost: x\r\n\r\n";
  auto answered = [&](int fd) {
    std::string answer;
    char buffer[4096];
    SendAll(fd, health);
    for (ssize_t n; answer.find("\r\n\r\n") == std::string::npos && (n = recv(fd, buffer, sizeof buffer, 0)) > 0;)
      answer.append(buffer, static_cast<size_t>(n));
    return FirstStatus(answer);
  };
  for (int fd : proxy) EXPECT_EQ(answered(fd), 200);
  EXPECT_EQ(answered(stranger[0]), 200);
  EXPECT_EQ(answered(stranger[1]), 200);
  EXPECT_EQ(answered(stranger[2]), 429);
  for (int fd : proxy) close(fd);
  for (int fd : stranger) close(fd);
}

}  // namespace
}  // namespace servertest
