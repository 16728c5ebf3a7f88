// The table of the server's settings and their conversion into ServerSettings with range checks.
#include "server/ServerSettings.h"

#include "engine/DataDir.h"
#include "server/JwksSource.h"
#include "server/OperatorPassword.h"
#include "server/TrustedProxies.h"

namespace server {

// Declares the server's settings in one table and turns what was given for them into a checked
// ServerSettings. LoadServerSettings hands the table to engine::Settings with the arguments and
// the environment, then Convert reads each value by its name in the table and tests the settings
// against one another. A name must therefore be spelled the same in the table and in Convert.
// PublicUrl and ResolveDataDir work out defaults that depend on other settings, on the port really
// bound or on the environment, and so are called with the finished settings.
const engine::SettingsSpec& ServerSettingsSpec() {
  // Built at the first call and kept, so the returned reference stays valid. An entry is the name,
  // the default and the help text; the ones with a closing `true` are the switches that Convert
  // reads with GetBool.
  static const engine::SettingsSpec spec{
      "pelmora-server",
      "pelmora",
      "The Pelmora Poker game server.",
      {
          {"listen", "0.0.0.0", "address to listen on"},
          {"port", "8000", "port to listen on; 0 picks a free one"},
          {"tls-cert", "", "TLS certificate file (PEM); with --tls-key serves HTTPS"},
          {"tls-key", "", "TLS private key file (PEM)"},
          {"database", "", "sqlite:PATH or postgresql://... (default sqlite:DATA-DIR/pelmora-server.db)"},
          {"data-dir", "", "data folder (default $XDG_DATA_HOME/pelmora/server)"},
          {"id-issuer", "", "sign-in issuer expected in ID tokens (\"iss\")"},
          {"id-audience", "", "audience expected in ID tokens (\"aud\"): the game's client id"},
          {"id-jwks-file", "", "the issuer's signing keys as a JWKS file"},
          {"id-jwks-url", "", "the issuer's signing keys fetched from an https:// address and kept fresh"},
          {"id-jwks-ca-file", "", "CA certificates (PEM) trusted for --id-jwks-url (default the system's)"},
          {"body-limit", "65536", "largest request body in bytes"},
          {"log-level", "info", "debug, info, warn or error"},
          {"threads", "0", "event loops serving connections; 0 for one per core the server may use"},
          {"workers", "16", "threads for requests that wait: database calls other than syncs, sign-in, speech"},
          {"head-timeout", "10", "seconds a client may take to send a request's whole head"},
          {"connections-per-address", "256", "open connections one client address may hold"},
          {"trusted-proxies", "",
           "proxies' addresses and CIDR ranges, comma-separated: for their requests the client address is the "
           "rightmost untrusted X-Forwarded-For entry"},
          {"db-connections", "8", "database connections"},
          {"public-url", "", "the server's base URL as clients reach it (default http(s)://LISTEN:PORT)"},
          {"dev-issuer", "false",
           "local play and tests only: serve a development sign-in issuer under the base URL, trusted for sign-in",
           true},
          {"dev-issuer-key-file", "", "the development issuer's RSA private key (PEM; default a new key at start)"},
          {"operator-name", "", "the operator console's sign-in name; the console is off without it"},
          {"operator-password-hash", "", "the operator's password hash, as printed by --hash-password"},
          {"operator-session-seconds", "1800", "idle seconds before an operator session ends"},
          {"registrations-per-address", "30", "new players one address may register per hour"},
          {"hash-password", "false", "read a password on standard input, print its operator-password-hash, exit",
           true},
          {"test-clock", "false", "tests only: start the clock at --now instead of the system time", true},
          {"now", "", "tests only: the test clock's start, e.g. 2024-03-06T12:00:00Z"},
      }};
  return spec;
}

namespace {

// Reads the typed values; the first bad one leaves its sentence in `error`.
ServerSettings Convert(const engine::Settings& read, std::string& error) {
  // Starts from the struct's own defaults, which the numbers below pass on as their fallbacks.
  ServerSettings s;
  // Once `error` is set no further number is read, so a later bad one cannot replace the first
  // sentence. The fallback only fills the field then; the caller has to go by `error`.
  auto number = [&](const char* name, int64_t min, int64_t max, int64_t fallback) {
    auto value = error.empty() ? read.GetInt(name, min, max, &error) : std::nullopt;
    return value.value_or(fallback);
  };
  s.listen = read.GetString("listen");
  // 0 is in range because it asks for a free port; PublicUrl is given the bound port for that
  // reason.
  s.port = static_cast<int>(number("port", 0, 65535, s.port));
  s.tlsCert = read.GetString("tls-cert");
  s.tlsKey = read.GetString("tls-key");
  s.database = read.GetString("database");
  s.dataDir = read.GetString("data-dir");
  s.idIssuer = read.GetString("id-issuer");
  s.idAudience = read.GetString("id-audience");
  s.idJwksFile = read.GetString("id-jwks-file");
  s.idJwksUrl = read.GetString("id-jwks-url");
  s.idJwksCaFile = read.GetString("id-jwks-ca-file");
  // From 256 bytes to 16 << 20, which is 16777216 bytes or 16 MiB.
  s.bodyLimit = static_cast<size_t>(number("body-limit", 256, 16 << 20, static_cast<int64_t>(s.bodyLimit)));
  s.logLevel = read.GetString("log-level");
  s.threads = static_cast<int>(number("threads", 0, 4096, s.threads));
  s.workers = static_cast<int>(number("workers", 1, 4096, s.workers));
  s.headTimeoutSeconds = static_cast<int>(number("head-timeout", 1, 3600, s.headTimeoutSeconds));
  s.connectionsPerAddress =
      static_cast<int>(number("connections-per-address", 1, 1 << 20, s.connectionsPerAddress));
  s.trustedProxies = read.GetString("trusted-proxies");
  s.dbConnections = static_cast<int>(number("db-connections", 1, 256, s.dbConnections));
  // Closing slashes are cut off so that a path starting with a slash can be appended. A value of
  // nothing but slashes ends up empty, and PublicUrl then builds the default.
  s.publicUrl = read.GetString("public-url");
  while (!s.publicUrl.empty() && s.publicUrl.back() == '/') s.publicUrl.pop_back();
  s.devIssuer = read.GetBool("dev-issuer").value_or(false);
  s.devIssuerKeyFile = read.GetString("dev-issuer-key-file");
  s.operatorName = read.GetString("operator-name");
  s.operatorPasswordHash = read.GetString("operator-password-hash");
  s.operatorSessionSeconds = static_cast<int>(number("operator-session-seconds", 1, 86400, s.operatorSessionSeconds));
  s.registrationsPerAddress =
      static_cast<int>(number("registrations-per-address", 1, 1'000'000, s.registrationsPerAddress));
  s.hashPassword = read.GetBool("hash-password").value_or(false);
  s.testClock = read.GetBool("test-clock").value_or(false);
  s.now = read.GetString("now");
  // The tests below assign `error` without looking at it, so they must not run after a bad number.
  if (!error.empty()) return s;
  // One chain, so only the first broken rule is reported. Rules on a single value name its source
  // with SourceOf, which tells the operator where to correct it.
  if (s.logLevel != "debug" && s.logLevel != "info" && s.logLevel != "warn" && s.logLevel != "error") {
    error = "log-level is \"" + s.logLevel + "\" (from " + read.SourceOf("log-level") +
            "); give debug, info, warn or error";
  } else if (!s.now.empty() && !s.testClock) {
    error = "--now is a test setting and needs --test-clock";
  } else if (s.operatorName.empty() != s.operatorPasswordHash.empty()) {
    // The two emptiness tests differ when exactly one of the pair is set. Both empty passes and
    // leaves the console off; the TLS pair below works the same way.
    error = "the operator console needs both --operator-name and --operator-password-hash";
  } else if (!s.operatorPasswordHash.empty() && !OperatorHashWellFormed(s.operatorPasswordHash)) {
    error = "operator-password-hash (from " + read.SourceOf("operator-password-hash") +
            ") is not a value printed by --hash-password";
  } else if (std::string why; !TrustedProxies::Parse(s.trustedProxies, &why)) {
    // The parse serves only as a test here: its result is dropped and the settings keep the list
    // as text.
    error = "trusted-proxies (from " + read.SourceOf("trusted-proxies") + "): " + why;
  } else if (s.tlsCert.empty() != s.tlsKey.empty()) {
    error = "HTTPS needs both --tls-cert and --tls-key";
  } else if (!s.idJwksFile.empty() && !s.idJwksUrl.empty()) {
    error = "give the sign-in keys either as --id-jwks-file or as --id-jwks-url, not both";
  } else if (!s.idJwksCaFile.empty() && s.idJwksUrl.empty()) {
    error = "--id-jwks-ca-file is only used with --id-jwks-url";
  } else if (!s.idJwksUrl.empty() && (s.idIssuer.empty() || s.idAudience.empty())) {
    // Keys fetched by URL are accepted only along with the issuer and audience that ID tokens are
    // to be matched with.
    error = "--id-jwks-url needs --id-issuer and --id-audience";
  } else if (std::string why; !s.idJwksUrl.empty() && !JwksSource::SplitUrl(s.idJwksUrl, &why)) {
    // As with the proxies, the split parts are dropped and only the reason for a failure is used.
    error = "id-jwks-url (from " + read.SourceOf("id-jwks-url") + "): " + why;
  }
  return s;
}

}  // namespace

// Help is answered before errors are looked at, so a request for help is not refused over a bad
// setting. `settings` is also filled when Convert fails, possibly with fallbacks, so callers must
// test `error` before using it.
SettingsLoad LoadServerSettings(const std::vector<std::string>& arguments, const engine::EnvLookup& environment) {
  SettingsLoad load;
  auto read = engine::Settings::Load(ServerSettingsSpec(), arguments, environment);
  load.helpText = read.HelpText();
  load.showHelp = read.HelpRequested();
  if (load.showHelp) return load;
  if (!read.ok()) {
    load.error = read.Error();
    return load;
  }
  load.settings = Convert(read, load.error);
  return load;
}

// A configured URL wins and is returned without looking at the port. Otherwise the scheme follows
// from whether a certificate is set, which Convert allows only together with its key.
std::string PublicUrl(const ServerSettings& settings, int boundPort) {
  if (!settings.publicUrl.empty()) return settings.publicUrl;
  // The wildcard addresses mean every interface and are nothing a client can connect to, so
  // loopback stands in for them. That default is reachable from the same machine only; clients
  // elsewhere need public-url.
  std::string host = settings.listen == "0.0.0.0" || settings.listen == "::" ? "127.0.0.1" : settings.listen;
  // A colon marks an IPv6 address, which needs brackets in a URL to keep its colons apart from the
  // one before the port.
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  return (settings.tlsCert.empty() ? "http://" : "https://") + host + ":" + std::to_string(boundPort);
}

// A given folder is used exactly as it is. Only the default gets "server" appended, below the
// folder named in the settings table.
std::string ResolveDataDir(const ServerSettings& settings, const engine::EnvLookup& environment) {
  if (!settings.dataDir.empty()) return settings.dataDir;
  return (engine::DataDir::Resolve(ServerSettingsSpec().folder, {}, environment) / "server").string();
}

}  // namespace server
