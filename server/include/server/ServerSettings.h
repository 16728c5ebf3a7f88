// The server's settings, read from a file in the config folder, then PELMORA_SERVER_*
// environment variables, then command-line flags (later sources win). The list of settings is
// data, and --help is generated from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct ServerSettings {
  std::string listen = "0.0.0.0";
  int port = 8000;
  std::string tlsCert;
  std::string tlsKey;
  std::string database;  // "" means sqlite:<data-dir>/pelmora-server.db
  std::string dataDir;   // "" means the XDG data folder
  std::string idIssuer;
  std::string idAudience;
  std::string idJwksFile;
  size_t bodyLimit = 64 * 1024;
  std::string logLevel = "info";
  int threads = 128;
  int dbConnections = 8;
  bool testClock = false;
  std::string now;  // start of the test clock; honoured only with testClock
};

struct SettingsLoad {
  ServerSettings settings;
  bool showHelp = false;
  std::string helpText;
  std::string error;  // set when a setting is unknown or malformed
};

using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// Reads the settings. `environment` answers variable lookups (getenv in production).
SettingsLoad LoadServerSettings(const std::vector<std::string>& arguments, const EnvironmentLookup& environment);

// The data folder after defaults: the setting, else $XDG_DATA_HOME/pelmora/server, else
// ~/.local/share/pelmora/server.
std::string ResolveDataDir(const ServerSettings& settings, const EnvironmentLookup& environment);

}  // namespace server
