// Desktop reachability: interfaces up, a server on this machine, the forced-off switch.
#include <gtest/gtest.h>

#include "services/DesktopReachability.h"

namespace {

using services::NetworkInterface;

// Checks the reachability answer against made-up interface lists instead of the machine's own, so
// the results don't depend on where the tests run. Host extraction is tested separately, and one
// last test reads the real interfaces.
const NetworkInterface kLoopback{"lo", true, true, "127.0.0.1"};
const NetworkInterface kWifiUp{"wlan0", true, false, "192.168.1.20"};
const NetworkInterface kWifiDown{"wlan0", false, false, "192.168.1.20"};

TEST(DesktopReachability, Cases) {
  struct Case {
    const char* name;
    std::vector<NetworkInterface> interfaces;
    std::string serverUrl;
    bool forcedOff;
    bool expected;
  };
  // Loopback alone doesn't reach a remote server, but a server on this machine counts as reachable
  // even with no interface up, including when its address belongs to one that is down. The
  // forced-off switch overrides everything.
  const Case cases[] = {
      {"only loopback, remote server", {kLoopback}, "https://play.example.com/api", false, false},
      {"an interface up", {kLoopback, kWifiUp}, "https://play.example.com/api", false, true},
      {"the interface is down", {kLoopback, kWifiDown}, "https://play.example.com", false, false},
      {"server on loopback", {kLoopback}, "http://127.0.0.1:8000/", false, true},
      {"server on localhost", {}, "http://LocalHost:8000", false, true},
      {"server on ::1", {}, "http://[::1]:8000/x", false, true},
      {"server on this machine's address", {kWifiDown}, "http://192.168.1.20:8000", false, true},
      {"forced off with everything up", {kLoopback, kWifiUp}, "http://127.0.0.1:8000", true, false},
      {"no server configured", {kWifiUp}, "", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    services::DesktopReachability reachability({c.serverUrl, c.forcedOff, [&c] { return c.interfaces; }});
    EXPECT_EQ(reachability.IsReachable(), c.expected);
  }
}

TEST(DesktopReachability, HostOfUrl) {
  // The host comes out in lower case without scheme, login, port, path or brackets. In
  // "user:pw@host:8000" the first colon belongs to the login, and in "[fe80::1]:80" only the colon
  // after the bracket starts the port.
  const std::pair<std::string, std::string> cases[] = {
      {"https://Play.Example.com/api/v1?x=1", "play.example.com"},
      {"http://user:pw@host:8000/", "host"},
      {"http://[fe80::1]:80", "fe80::1"},
      {"host.example", "host.example"},
      {"10.0.0.2:9000", "10.0.0.2"},
      {"", ""},
  };
  for (const auto& [url, host] : cases) EXPECT_EQ(services::HostOfUrl(url), host) << url;
}

TEST(DesktopReachability, SystemInterfacesIncludeLoopback) {
  auto interfaces = services::SystemInterfaces();
  EXPECT_TRUE(std::any_of(interfaces.begin(), interfaces.end(), [](const auto& i) { return i.loopback; }));
}

}  // namespace
