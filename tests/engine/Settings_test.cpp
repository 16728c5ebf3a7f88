// Settings: the order of the three sources, flag forms, errors that name the fix, typed
// getters, the generated help, and the XDG data and config folders.
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "TempDir.h"

namespace {

using engine::DataDir;
using engine::Settings;

// The tests describe a program with this spec, pass Settings::Load a list of arguments and an
// environment backed by a map, and inspect the resulting values, sources and error texts. The
// first name gives the config file name and the variable prefix, the second the folder inside the
// config and data homes. The last field, true for verbose, marks a switch that can stand without a
// value. Load reports problems through ok() and Error(), so a failed result can still be examined.
const engine::SettingsSpec kSpec{"pelmora-server",
                                 "pelmora",
                                 "A test program.",
                                 {{"port", "8000", "port to listen on"},
                                  {"data-dir", "", "data folder"},
                                  {"ratio", "0.5", "a fraction"},
                                  {"verbose", "false", "log more", true}}};

// A fake environment whose config folder is a temporary one.
class SettingsTest : public ::testing::Test {
 protected:
  // The lookup reads the map when it is called, so variables set before Load are seen. It holds
  // this and must not outlive the fixture. A missing name gives nullopt, which is distinct from a
  // variable set to an empty string.
  engine::EnvLookup Env() {
    return [this](const std::string& name) -> std::optional<std::string> {
      auto it = env.find(name);
      if (it == env.end()) return std::nullopt;
      return it->second;
    };
  }
  void WriteConfig(const std::string& text) {
    std::filesystem::create_directories(dir.path() / "pelmora");
    // Opening truncates the file, and the temporary stream closes at the end of the statement, so
    // a following Load reads just this text.
    std::ofstream(dir.path() / "pelmora" / "pelmora-server.conf") << text;
  }
  Settings Load(const std::vector<std::string>& args) { return Settings::Load(kSpec, args, Env()); }

  // Must stay above env, whose initialiser calls dir.path(): members are built in declaration
  // order.
  TempDir dir;
  std::map<std::string, std::string> env{{"XDG_CONFIG_HOME", dir.path().string()}, {"HOME", "/nonexistent"}};
};

TEST_F(SettingsTest, LaterSourcesOverrideEarlierOnes) {
  // The ratio has a value in every layer: default 0.5, file 0.25, variable 0.75, flag 2.5. Port is
  // set in the file only, and the comment and the blank line count towards its line number, 3.
  WriteConfig("# a comment\n\n  port = 7000  \ndata-dir = /from/file\nratio=0.25\n");
  env["PELMORA_SERVER_DATA_DIR"] = "/from/env";
  env["PELMORA_SERVER_RATIO"] = "0.75";
  Settings settings = Load({"--ratio", "2.5"});
  ASSERT_TRUE(settings.ok()) << settings.Error();
  EXPECT_EQ(settings.GetString("port"), "7000");
  EXPECT_NE(settings.SourceOf("port").find("line 3"), std::string::npos) << settings.SourceOf("port");
  EXPECT_EQ(settings.GetString("data-dir"), "/from/env");
  EXPECT_EQ(settings.SourceOf("data-dir"), "variable PELMORA_SERVER_DATA_DIR");
  EXPECT_EQ(settings.GetDouble("ratio"), 2.5);
  EXPECT_EQ(settings.SourceOf("ratio"), "flag --ratio");
  EXPECT_EQ(settings.GetBool("verbose"), false);
  EXPECT_EQ(settings.SourceOf("verbose"), "the default");
}

TEST_F(SettingsTest, FlagForms) {
  struct Case {
    std::vector<std::string> args;
    std::string port;
    bool verbose;
  };
  // An empty value after the equals sign is kept and does not fall back to the default. A word
  // with a single dash, such as -1, is accepted as a value, and when a flag is repeated the last
  // one wins.
  const Case cases[] = {
      {{"--port", "9"}, "9", false},
      {{"--port=9"}, "9", false},
      {{"--port="}, "", false},
      {{"--verbose"}, "8000", true},
      {{"--verbose", "--port", "-1"}, "-1", true},
      {{"--verbose=no"}, "8000", false},
      {{"--port", "1", "--port", "2"}, "2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    Settings settings = Load(c.args);
    ASSERT_TRUE(settings.ok()) << settings.Error();
    EXPECT_EQ(settings.GetString("port"), c.port);
    EXPECT_EQ(settings.GetBool("verbose"), c.verbose);
  }
}

TEST_F(SettingsTest, BadInputIsAnErrorThatSaysWhatToDo) {
  struct Case {
    std::string config;
    std::vector<std::string> args;
    std::vector<std::string> inError;
  };
  // A word that starts with two dashes is not taken as a value, so --port followed by --verbose
  // lacks one. A switch has its text checked at load, which is why "maybe" fails here already.
  const Case cases[] = {
      {"", {"--colour", "red"}, {"unknown flag --colour", "--help"}},
      {"", {"--port"}, {"--port needs a value"}},
      {"", {"--port", "--verbose"}, {"--port needs a value"}},
      {"", {"stray"}, {"unexpected argument \"stray\""}},
      {"", {"--verbose=maybe"}, {"flag --verbose", "\"maybe\"", "true or false"}},
      {"", {"--config"}, {"--config needs a file name"}},
      {"", {"--config", "/nonexistent/x.conf"}, {"cannot read the settings file /nonexistent/x.conf"}},
      {"colour = red\n", {}, {"line 1", "unknown setting \"colour\""}},
      {"port 8000\n", {}, {"line 1", "expected \"name = value\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args) + " " + c.config);
    // Written even when empty, so that config text from an earlier case cannot leak into this one.
    WriteConfig(c.config);
    Settings settings = Load(c.args);
    EXPECT_FALSE(settings.ok());
    for (const auto& part : c.inError) EXPECT_NE(settings.Error().find(part), std::string::npos) << settings.Error();
  }
}

TEST_F(SettingsTest, ConfigFlagNamesAnotherFile) {
  std::ofstream(dir.path() / "other.conf") << "port = 1234\n";
  WriteConfig("port = 1\n");
  // Both files set the port, so a result of 1 would mean that the usual file had won over the
  // named one.
  Settings settings = Load({"--config", (dir.path() / "other.conf").string()});
  ASSERT_TRUE(settings.ok()) << settings.Error();
  EXPECT_EQ(settings.GetInt("port", 0, 65535), 1234);
}

TEST_F(SettingsTest, TypedGettersCheckValues) {
  struct Case {
    std::string value;
    std::optional<std::int64_t> asInt;  // range 0..65535
    std::optional<bool> asBool;
    std::optional<double> asDouble;
  };
  // The whole text must be a number, so 12abc fails in all three getters. 65536 is one above the
  // range, and the row of twenty nines is too large for a 64-bit integer but rounds to 1e20 as a
  // double. Of the numbers, 0 and 1 also count as bools; 8000 does not.
  const Case cases[] = {
      {"8000", 8000, std::nullopt, 8000.0},
      {"0", 0, false, 0.0},
      {"1", 1, true, 1.0},
      {"65536", std::nullopt, std::nullopt, 65536.0},
      {"-1", std::nullopt, std::nullopt, -1.0},
      {"12abc", std::nullopt, std::nullopt, std::nullopt},
      {"99999999999999999999", std::nullopt, std::nullopt, 1e20},
      {"YES", std::nullopt, true, std::nullopt},
      {"False", std::nullopt, false, std::nullopt},
      {"1.5", std::nullopt, std::nullopt, 1.5},
      {"", std::nullopt, std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("value \"" + c.value + "\"");
    // The port's text is not checked at load, so this one setting can carry each sample to all
    // three getters.
    Settings settings = Load({"--port=" + c.value});
    ASSERT_TRUE(settings.ok());
    std::string intError, boolError, doubleError;
    EXPECT_EQ(settings.GetInt("port", 0, 65535, &intError), c.asInt);
    EXPECT_EQ(settings.GetBool("port", &boolError), c.asBool);
    EXPECT_EQ(settings.GetDouble("port", &doubleError), c.asDouble);
    if (!c.asInt) {
      EXPECT_NE(intError.find("port is \"" + c.value + "\" (from flag --port)"), std::string::npos) << intError;
      EXPECT_NE(intError.find("from 0 to 65535"), std::string::npos) << intError;
    }
    // A message is expected exactly when the getter returns nothing. The strings are new for each
    // case, so no earlier message can carry over.
    EXPECT_EQ(boolError.empty(), c.asBool.has_value()) << boolError;
    EXPECT_EQ(doubleError.empty(), c.asDouble.has_value()) << doubleError;
  }
}

TEST_F(SettingsTest, HelpListsEverySettingAndWinsOverErrors) {
  // The unknown flag comes first, yet the request for help must still be noticed.
  Settings settings = Load({"--bogus", "--help"});
  EXPECT_TRUE(settings.HelpRequested());
  std::string help = settings.HelpText();
  for (const char* part :
       {"Usage: pelmora-server", "A test program.", "--port VALUE", "port to listen on (default 8000)", "--verbose ",
        "--config FILE", "--help", "PELMORA_SERVER_NAME", "pelmora-server.conf"})
    EXPECT_NE(help.find(part), std::string::npos) << part << "\n" << help;
  EXPECT_EQ(help.find("--verbose VALUE"), std::string::npos) << help;
}

TEST(DataDirTest, FollowsTheXdgRules) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string overridePath;
    std::string data;
    std::string config;
  };
  // A relative or empty XDG value is ignored and the folder under HOME is used. The override is
  // taken as it stands, without the application's folder added, and leaves the config folder
  // alone.
  const Case cases[] = {
      {{{"HOME", "/home/p"}}, "", "/home/p/.local/share/pelmora", "/home/p/.config/pelmora"},
      {{{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}}, "", "/d/pelmora", "/c/pelmora"},
      {{{"HOME", "/home/p"}, {"XDG_DATA_HOME", "rel"}, {"XDG_CONFIG_HOME", ""}},
       "",
       "/home/p/.local/share/pelmora",
       "/home/p/.config/pelmora"},
      {{{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/d"}}, "/chosen", "/chosen", "/home/p/.config/pelmora"},
  };
  for (const auto& c : cases) {
    auto env = [&c](const std::string& name) -> std::optional<std::string> {
      auto it = c.env.find(name);
      if (it == c.env.end()) return std::nullopt;
      return it->second;
    };
    EXPECT_EQ(DataDir::Resolve("pelmora", c.overridePath, env), c.data);
    EXPECT_EQ(DataDir::ConfigFolder("pelmora", env), c.config);
  }
}

TEST(DataDirTest, EnsureCreatesTheFolderOrSaysWhy) {
  TempDir dir;
  std::string error;
  auto folder = DataDir::Ensure("pelmora", (dir.path() / "a" / "b").string(), &error);
  // The result is dereferenced below, so the test has to stop here on failure. Neither "a" nor "b"
  // exists beforehand; both must be created.
  ASSERT_TRUE(folder) << error;
  EXPECT_TRUE(std::filesystem::is_directory(*folder));

  // A plain file already occupies this path, so no folder can be made there.
  std::ofstream(dir.path() / "file") << "x";
  EXPECT_FALSE(DataDir::Ensure("pelmora", (dir.path() / "file").string(), &error));
  EXPECT_NE(error.find("cannot create the data folder"), std::string::npos) << error;
  EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
}

}  // namespace
