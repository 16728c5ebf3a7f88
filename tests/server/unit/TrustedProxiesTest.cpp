// Which addresses a list of trusted proxies holds, and which client a request through them
// stands for.
#include <gtest/gtest.h>

#include "server/TrustedProxies.h"

namespace {

using server::TrustedProxies;

// make_address throws on text that is no address, so a mistyped case ends the test instead of
// being compared.
boost::asio::ip::address Ip(const std::string& text) {
  return boost::asio::ip::make_address(text);
}

TEST(TrustedProxies, HoldsTheAddressesAndRangesListed) {
  // The entries are separated by a comma, a space or both, and all three forms have to split the
  // list.
  auto proxies = TrustedProxies::Parse("192.0.2.7, 10.0.0.0/8 172.16.0.0/12,fd00::/8 2001:db8::1", nullptr);
  ASSERT_TRUE(proxies);
  struct Case {
    const char* address;
    bool trusted;
  };
  for (const Case& c : std::vector<Case>{{"192.0.2.7", true},
                                         {"192.0.2.8", false},
                                         {"10.255.1.2", true},
                                         {"11.0.0.1", false},
                                         {"172.31.255.255", true},
                                         {"172.32.0.0", false},
                                         {"::ffff:10.1.2.3", true},  // IPv4 as an IPv6 listener sees it
                                         {"fdab::1", true},
                                         {"fe00::1", false},
                                         {"2001:db8::1", true},
                                         {"2001:db8::2", false}}) {
    EXPECT_EQ(proxies->Contains(Ip(c.address)), c.trusted) << c.address;
  }
  // An empty list is valid and holds nothing, whereas a prefix of 0 matches every IPv4 address.
  EXPECT_TRUE(TrustedProxies::Parse("", nullptr)->Empty());
  EXPECT_TRUE(TrustedProxies::Parse("0.0.0.0/0", nullptr)->Contains(Ip("203.0.113.1")));
}

TEST(TrustedProxies, RefusesWhatIsNoAddressOrRange) {
  for (const char* list : {"proxy.local", "10.0.0.0/33", "::/129", "10.0.0.0/", "10.0.0.0/8x", "1.2.3.4:80"}) {
    std::string error;
    // A good entry goes first, so one bad entry must refuse the whole list, and the error must
    // quote the bad one.
    EXPECT_FALSE(TrustedProxies::Parse(std::string("10.0.0.1, ") + list, &error)) << list;
    EXPECT_NE(error.find(list), std::string::npos) << error;
  }
}

TEST(TrustedProxies, TheClientIsTheRightmostUntrustedHop) {
  auto proxies = TrustedProxies::Parse("10.0.0.0/8, 2001:db8::/32", nullptr);
  struct Case {
    const char* peer;
    // One string for each header line, in order; together they form a single list, so the last
    // line holds the nearest hops.
    std::vector<std::string> forwardedFor;
    const char* client;
  };
  const std::vector<Case> cases = {
      {"203.0.113.1", {"198.51.100.1"}, "203.0.113.1"},  // an untrusted peer's header is ignored
      {"10.0.0.1", {}, "10.0.0.1"},
      {"10.0.0.1", {"198.51.100.1"}, "198.51.100.1"},
      {"::ffff:10.0.0.1", {"198.51.100.1"}, "198.51.100.1"},
      {"10.0.0.1", {"6.6.6.6, 198.51.100.1"}, "198.51.100.1"},  // the client wrote the left one
      {"10.0.0.1", {"198.51.100.1, 10.2.2.2"}, "198.51.100.1"},
      {"10.0.0.1", {"198.51.100.1", "10.2.2.2 , 10.3.3.3"}, "198.51.100.1"},
      {"10.0.0.1", {"10.2.2.2, 10.3.3.3"}, "10.2.2.2"},     // all trusted: the leftmost
      {"10.0.0.1", {"198.51.100.1, garbage"}, "10.0.0.1"},  // no address: the hop to its right
      {"10.0.0.1", {"198.51.100.1, unknown, 10.2.2.2"}, "10.2.2.2"},
      {"2001:db8::5", {"2001:db8:1::1, 2a00:1450::7"}, "2a00:1450::7"},
  };
  for (const Case& c : cases) EXPECT_EQ(proxies->ClientOf(Ip(c.peer), c.forwardedFor), c.client) << c.peer;
}

}  // namespace
