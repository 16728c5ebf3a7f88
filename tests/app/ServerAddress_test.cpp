// Splitting a server address into scheme, host and port.
#include "app/ServerAddress.h"

#include <gtest/gtest.h>

namespace {
TEST(ServerAddress, SplitsSchemeHostAndPort) {
  struct Case {
    const char* url;
    const char* scheme;
    const char* host;
    int port;
  };
  // An address without a port gets 8000, for https too. An IPv6 host keeps its brackets, which
  // separate its colons from the port's.
  const Case good[] = {
      {"http://127.0.0.1:8000/", "http", "127.0.0.1", 8000},
      {"https://127.0.0.1:8000/", "https", "127.0.0.1", 8000},
      {"https://game.example", "https", "game.example", 8000},
      {"http://[::1]:9000/", "http", "[::1]", 9000},
  };
  for (const auto& c : good) {
    auto parsed = app::ParseServerAddress(c.url);
    // ASSERT stops the test here, before an empty result is dereferenced below.
    ASSERT_TRUE(parsed) << c.url;
    EXPECT_EQ(parsed->scheme, c.scheme) << c.url;
    EXPECT_EQ(parsed->host, c.host) << c.url;
    EXPECT_EQ(parsed->port, c.port) << c.url;
  }
  // Ports must lie in 1 to 65535 and be digits only; a lone final slash is accepted, a longer path
  // is not.
  for (const char* bad : {"ftp://host/", "host:8000", "http://", "http://host:0/", "http://host:99999/",
                          "http://host:80a/", "http://host/api/", "http://user@host/", "http://ho st/"}) {
    EXPECT_FALSE(app::ParseServerAddress(bad)) << bad;
  }
}
}  // namespace
