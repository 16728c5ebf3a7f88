// The game server's base URL from the --server setting, split into the parts the online client
// is configured with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

struct ServerAddress {
  std::string scheme;  // "http" or "https"
  std::string host;
  int port = 0;
};

// "http://127.0.0.1:8000/" or "https://host:8443"; the port defaults to 8000 as the game
// server's. nullopt for anything else (another scheme, a path, a bad port).
std::optional<ServerAddress> ParseServerAddress(std::string_view url);

}  // namespace app
