// Reachability on the desktop: reachable when a network interface other than loopback is up
// with an address, or when the game server's host is this machine; never when forced off
// (a setting, for tests and offline play).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/Reachability.h"

namespace services {

struct NetworkInterface {
  std::string name;
  bool up = false;
  bool loopback = false;
  std::string address;  // numeric, "192.168.1.20" or "fe80::1"; empty when it has none
};

// This machine's interfaces, from getifaddrs().
std::vector<NetworkInterface> SystemInterfaces();

struct ReachabilityOptions {
  std::string serverUrl;  // the game server's address, or just its host
  bool forcedOff = false;
  std::function<std::vector<NetworkInterface>()> interfaces = SystemInterfaces;
};

class DesktopReachability : public Reachability {
 public:
  explicit DesktopReachability(ReachabilityOptions options);
  bool IsReachable() override;

 private:
  ReachabilityOptions options_;
  std::string serverHost_;
};

// The host of an address ("https://user@[::1]:8000/x" gives "::1"), lower-cased.
std::string HostOfUrl(const std::string& url);

}  // namespace services
