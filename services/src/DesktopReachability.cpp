// Asks the interface list on every call (cheap, and cables come and go); never resolves a
// name, which could block the frame.
#include "services/DesktopReachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace services {
namespace {

// Decides whether a request to the game's server has a chance, from the local interface list
// alone. IsReachable answers no when forced off, yes when the server's host is this machine, and
// otherwise yes if an interface with an address is up and not a loopback. The host is cut from the
// server address once, at construction, while the interfaces are asked for on each call through
// options_.interfaces. A yes does not mean that the server answers.
std::string NumericAddress(const sockaddr* address) {
  char text[INET6_ADDRSTRLEN] = {};
  if (!address) return {};
  if (address->sa_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
  } else if (address->sa_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
  }
  return text;
}

std::string MachineName() {
  char name[256] = {};
  // One byte less than the buffer is offered, so the name stays null-terminated even when it is
  // cut short.
  if (gethostname(name, sizeof name - 1) != 0) return {};
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

bool IsThisMachine(const std::string& host, const std::vector<NetworkInterface>& interfaces) {
  if (host.empty()) return false;
  if (host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0 || host == MachineName()) return true;
  return std::any_of(interfaces.begin(), interfaces.end(), [&](const auto& i) { return i.address == host; });
}

}  // namespace

std::vector<NetworkInterface> SystemInterfaces() {
  std::vector<NetworkInterface> found;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return found;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    std::string address = NumericAddress(entry->ifa_addr);
    if (address.empty()) continue;  // link-layer entries carry no IP address
    // An interface can be switched on (IFF_UP) with no working link; IFF_RUNNING rules that out.
    bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
    found.push_back({entry->ifa_name ? entry->ifa_name : "", up, (entry->ifa_flags & IFF_LOOPBACK) != 0, address});
  }
  freeifaddrs(list);
  return found;
}

// "Game.Example:8443/play" gives "game.example" and "[::1]:80" gives "::1"; a part before an @ is
// dropped. Lower case is needed because IsThisMachine compares exactly.
std::string HostOfUrl(const std::string& url) {
  size_t start = url.find("://");
  start = start == std::string::npos ? 0 : start + 3;
  size_t end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  std::string host;
  if (!authority.empty() && authority[0] == '[') {
    host = authority.substr(1, authority.find(']') - 1);
  } else {
    host = authority.substr(0, authority.find(':'));
  }
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  return host;
}

// serverHost_ reads options_, not the moved-from parameter, so options_ must be declared first.
DesktopReachability::DesktopReachability(ReachabilityOptions options)
    : options_(std::move(options)), serverHost_(HostOfUrl(options_.serverUrl)) {}

bool DesktopReachability::IsReachable() {
  if (options_.forcedOff) return false;
  std::vector<NetworkInterface> interfaces = options_.interfaces();
  if (IsThisMachine(serverHost_, interfaces)) return true;
  return std::any_of(interfaces.begin(), interfaces.end(),
                     [](const auto& i) { return i.up && !i.loopback && !i.address.empty(); });
}

}  // namespace services
