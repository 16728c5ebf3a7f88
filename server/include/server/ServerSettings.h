// The server's settings, declared once as data (engine::Settings): the file
// "<config folder>/pelmora-server.conf", then PELMORA_SERVER_* environment variables, then
// command-line flags, later sources winning; --help is generated from the same list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Settings.h"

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
  std::string idJwksUrl;     // fetched at start and refreshed; not with idJwksFile
  std::string idJwksCaFile;  // "" means the system's CA certificates
  size_t bodyLimit = 64 * 1024;
  std::string logLevel = "info";
  int threads = 0;  // event loops; 0 for one per usable core
  int workers = 16;
  int headTimeoutSeconds = 10;      // for a request's whole head, from its first wait
  int connectionsPerAddress = 256;  // open connections one client address may hold
  std::string trustedProxies;       // addresses and CIDR ranges whose X-Forwarded-For is believed
  int dbConnections = 8;
  std::string publicUrl;  // "" means http(s)://LISTEN:PORT
  bool devIssuer = false;
  std::string devIssuerKeyFile;  // "" means a new key at each start
  std::string operatorName;          // with operatorPasswordHash, turns the console on
  std::string operatorPasswordHash;  // "pbkdf2-sha256$..." from --hash-password
  int operatorSessionSeconds = 30 * 60;
  int registrationsPerAddress = 30;  // new players one address may register per hour
  bool hashPassword = false;         // print the hash of the password on standard input and exit
  bool testClock = false;
  std::string now;  // start of the test clock; honoured only with testClock
};

struct SettingsLoad {
  ServerSettings settings;
  bool showHelp = false;
  std::string helpText;
  std::string error;  // set when a setting is unknown or malformed
};

// Every setting of pelmora-server with its default and help line.
const engine::SettingsSpec& ServerSettingsSpec();

// Reads the settings. `environment` answers variable lookups (the process environment in
// production, a table in tests).
SettingsLoad LoadServerSettings(const std::vector<std::string>& arguments,
                                const engine::EnvLookup& environment = engine::SystemEnv);

// The audience of ID tokens when the development issuer is on and none is set.
inline constexpr const char* kDevClientId = "pelmora-dev";

// The server's base URL without a trailing slash: the setting, else from the listen address
// (127.0.0.1 for a wildcard address) and the bound port.
std::string PublicUrl(const ServerSettings& settings, int boundPort);

// The data folder after defaults: the setting, else <XDG data folder>/server.
std::string ResolveDataDir(const ServerSettings& settings, const engine::EnvLookup& environment = engine::SystemEnv);

}  // namespace server
