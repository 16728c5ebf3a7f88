// The server's settings: every flag the scripts and tests pass still reads, the three sources
// override each other in order, and bad values are refused with the setting named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "ServerProcess.h"
#include "server/ServerSettings.h"

namespace {

// The lookup keeps its own copy of the map, so it outlives the argument and answers from the given
// variables alone, never from the real environment. A name that is not in the map gives nullopt,
// which differs from a variable set to an empty string.
engine::EnvLookup Env(std::map<std::string, std::string> variables) {
  return [variables](const std::string& name) -> std::optional<std::string> {
    auto it = variables.find(name);
    // Both arms of the conditional need a common type, so the found value is wrapped in an
    // optional explicitly to let nullopt convert to it.
    return it == variables.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
}

// Some of these flags are only accepted together, as the refusals further down show: --now needs
// --test-clock, and --tls-cert needs --tls-key. Dropping one of a pair here makes the whole load
// fail.
TEST(ServerSettings, ReadsEveryFlagTheScriptsAndTestsPass) {
  auto load = server::LoadServerSettings(
      {"--listen", "127.0.0.1", "--port", "0", "--database", "sqlite:/x/t.db", "--data-dir", "/x",
       "--tls-cert", "c.pem", "--tls-key", "k.pem", "--test-clock", "--now", "2024-03-06T12:00:00Z",
       "--id-issuer", "https://i", "--id-audience", "aud", "--id-jwks-file", "j.json", "--threads", "64",
       "--workers", "4", "--db-connections", "16", "--body-limit=1024", "--log-level", "debug", "--registrations-per-address",
       "1000000"},
      Env({{"HOME", "/nohome"}}));
  ASSERT_EQ(load.error, "");
  const auto& s = load.settings;
  EXPECT_EQ(s.listen, "127.0.0.1");
  // Zero is a valid port, by which a listener conventionally asks the system for a free one, so
  // the range check must not refuse it.
  EXPECT_EQ(s.port, 0);
  EXPECT_EQ(s.database, "sqlite:/x/t.db");
  EXPECT_EQ(s.dataDir, "/x");
  EXPECT_EQ(s.tlsCert, "c.pem");
  EXPECT_EQ(s.tlsKey, "k.pem");
  // --test-clock is a bare switch: the argument after it is --now, which has to be read as the
  // next flag and not as its value.
  EXPECT_TRUE(s.testClock);
  EXPECT_EQ(s.now, "2024-03-06T12:00:00Z");
  EXPECT_EQ(s.idIssuer, "https://i");
  EXPECT_EQ(s.idAudience, "aud");
  EXPECT_EQ(s.idJwksFile, "j.json");
  EXPECT_EQ(s.threads, 64);
  EXPECT_EQ(s.workers, 4);
  EXPECT_EQ(s.dbConnections, 16);
  // This value arrives as --body-limit=1024, so the joined form is covered as well as the form
  // with the value in the next argument.
  EXPECT_EQ(s.bodyLimit, 1024u);
  EXPECT_EQ(s.logLevel, "debug");
  EXPECT_EQ(s.registrationsPerAddress, 1'000'000);
}

TEST(ServerSettings, ReadsTheKeySetAddressAndItsCaFile) {
  auto load = server::LoadServerSettings({"--id-issuer", "https://i", "--id-audience", "aud", "--id-jwks-url",
                                          "https://127.0.0.1:8443/dev-issuer/jwks", "--id-jwks-ca-file", "ca.pem"},
                                         Env({{"HOME", "/nohome"}}));
  ASSERT_EQ(load.error, "");
  EXPECT_EQ(load.settings.idJwksUrl, "https://127.0.0.1:8443/dev-issuer/jwks");
  EXPECT_EQ(load.settings.idJwksCaFile, "ca.pem");
  // The key set comes from an address or from a file, not both, so reading the address must leave
  // the file setting empty.
  EXPECT_EQ(load.settings.idJwksFile, "");
}

TEST(ServerSettings, FileThenEnvironmentThenFlags) {
  std::string dir = servertest::MakeTempDir();
  std::filesystem::create_directories(dir + "/pelmora");
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before the load below opens it.
  std::ofstream(dir + "/pelmora/pelmora-server.conf") << "# local\nport = 9001\nthreads = 5\nlog-level = warn\n";
  // A variable's name is the prefix plus the setting's name in capitals with underscores for
  // dashes. The threads setting is in the file (5) and here (7), and db-connections is here (3)
  // and in the flags (4), so each overlap tests one step of the order.
  auto env = Env({{"XDG_CONFIG_HOME", dir}, {"HOME", dir}, {"PELMORA_SERVER_THREADS", "7"},
                  {"PELMORA_SERVER_DB_CONNECTIONS", "3"}});
  auto load = server::LoadServerSettings({"--db-connections", "4"}, env);
  ASSERT_EQ(load.error, "");
  EXPECT_EQ(load.settings.port, 9001);             // the file
  EXPECT_EQ(load.settings.logLevel, "warn");       // the file
  EXPECT_EQ(load.settings.threads, 7);             // the variable over the file
  EXPECT_EQ(load.settings.dbConnections, 4);       // the flag over the variable
  servertest::RemoveTree(dir);
}

TEST(ServerSettings, BadValuesAreRefusedNamingTheSetting) {
  struct Case {
    std::vector<std::string> args;
    // Text the error must contain. For a setting that lacks its partner this is the partner's
    // flag: --tls-cert alone has to mention --tls-key.
    std::string mention;
  };
  const std::vector<Case> cases = {
      {{"--port", "70000"}, "port"},
      {{"--port", "eighty"}, "port"},
      {{"--threads", "-1"}, "threads"},
      {{"--workers", "0"}, "workers"},
      {{"--body-limit", "10"}, "body-limit"},
      {{"--log-level", "loud"}, "log-level"},
      {{"--now", "2024-03-06T12:00:00Z"}, "--test-clock"},
      {{"--tls-cert", "c.pem"}, "--tls-key"},
      {{"--no-such-flag", "1"}, "no-such-flag"},
      {{"--database"}, "--database"},
      {{"stray"}, "stray"},
      {{"--id-issuer", "https://i", "--id-audience", "a", "--id-jwks-file", "j.json", "--id-jwks-url",
        "https://i/jwks"},
       "not both"},
      {{"--id-issuer", "https://i", "--id-audience", "a", "--id-jwks-url", "http://i.test/jwks"}, "id-jwks-url"},
      {{"--id-issuer", "https://i", "--id-audience", "a", "--id-jwks-url", "i.test/jwks"}, "id-jwks-url"},
      {{"--id-audience", "a", "--id-jwks-url", "https://i/jwks"}, "--id-issuer"},
      {{"--id-jwks-ca-file", "ca.pem"}, "--id-jwks-url"},
      {{"--trusted-proxies", "10.0.0.0/8, proxy.local"}, "trusted-proxies"},
      {{"--trusted-proxies", "10.0.0.0/33"}, "10.0.0.0/33"},
  };
  for (const auto& c : cases) {
    auto load = server::LoadServerSettings(c.args, Env({{"HOME", "/nohome"}}));
    // An accepted bad value fails here too, since an empty error contains none of the mentions.
    EXPECT_NE(load.error.find(c.mention), std::string::npos) << c.args[0] << ": " << load.error;
  }
}

TEST(ServerSettings, HelpListsEverySettingWithItsDefault) {
  auto load = server::LoadServerSettings({"--help"}, Env({{"HOME", "/nohome"}}));
  ASSERT_TRUE(load.showHelp);
  // Walking the spec itself means a setting added there is checked without a change to this test.
  for (const auto& def : server::ServerSettingsSpec().settings)
    EXPECT_NE(load.helpText.find("--" + def.name), std::string::npos) << def.name;
  EXPECT_NE(load.helpText.find("(default 8000)"), std::string::npos);
  EXPECT_NE(load.helpText.find("PELMORA_SERVER_"), std::string::npos);
}

TEST(ServerSettings, DataFolderDefaultsUnderTheXdgDataHome) {
  server::ServerSettings settings;
  EXPECT_EQ(server::ResolveDataDir(settings, Env({{"XDG_DATA_HOME", "/d"}})), "/d/pelmora/server");
  settings.dataDir = "/mine";
  // A folder that was set is returned as it stands, with no pelmora/server appended and no
  // variable needed.
  EXPECT_EQ(server::ResolveDataDir(settings, Env({})), "/mine");
}

}  // namespace
