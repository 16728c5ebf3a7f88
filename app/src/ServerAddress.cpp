// Splitting the base URL; only a scheme, a host and an optional port are accepted, since every
// route is appended to it.
#include "app/ServerAddress.h"

#include <charconv>

namespace app {

// Takes the URL apart from both ends: the scheme from the front, one slash from the back, then the
// port after the last colon, and what remains is the host.
std::optional<ServerAddress> ParseServerAddress(std::string_view url) {
  ServerAddress address;
  for (std::string_view scheme : {"http", "https"}) {
    std::string prefix = std::string(scheme) + "://";
    if (url.substr(0, prefix.size()) == prefix) {
      address.scheme = scheme;
      url.remove_prefix(prefix.size());
    }
  }
  if (address.scheme.empty()) return std::nullopt;
  if (!url.empty() && url.back() == '/') url.remove_suffix(1);
  if (url.empty() || url.find('/') != std::string_view::npos) return std::nullopt;
  auto colon = url.rfind(':');
  address.port = 8000;
  // A ']' after the last colon means that colon belongs to an IPv6 address: "[::1]" keeps port
  // 8000, while "[::1]:8443" gives 8443.
  if (colon != std::string_view::npos && url.find(']', colon) == std::string_view::npos) {
    auto digits = url.substr(colon + 1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), address.port);
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size() || address.port < 1 ||
        address.port > 65535)
      return std::nullopt;
    url = url.substr(0, colon);
  }
  if (url.empty()) return std::nullopt;
  // Also turns away user names, queries and fragments, which would break the routes appended
  // later.
  for (char c : url)
    if (c <= ' ' || c == '@' || c == '?' || c == '#') return std::nullopt;
  address.host = std::string(url);
  return address;
}

}  // namespace app
