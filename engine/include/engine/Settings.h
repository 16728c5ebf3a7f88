// A program's settings, declared as data and read from three sources, each overriding the one
// before: the settings file "<config folder>/<program>.conf" (lines "name = value", # starts a
// comment line), environment variables (GAME_SERVER_PORT for setting "port" of program
// "game-server": the program name upper-cased, then the setting's, dashes as underscores), and
// command-line flags ("--name value", "--name=value", "--name" alone for a switch).
// "--config FILE" reads another settings file; "--help" asks for the generated help.
//
//   const engine::SettingsSpec kSpec{"game", "game", "The game.",
//       {{"data-dir", "", "data folder (default $XDG_DATA_HOME/game)"},
//        {"headless", "false", "run without a window", true}}};
//   auto settings = engine::Settings::Load(kSpec, argc, argv);
//   if (settings.HelpRequested()) { std::cout << settings.HelpText(); return 0; }
//   if (!settings.ok()) { std::cerr << settings.Error() << "\n"; return 2; }
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DataDir.h"

namespace engine {

struct SettingDef {
  std::string name;          // lower-case with dashes: "data-dir"
  std::string defaultValue;  // as text, the way a user would write it
  std::string help;          // one line for --help
  bool isSwitch = false;     // a boolean: "--name" alone means true
};

struct SettingsSpec {
  std::string program;  // names the settings file and the variable prefix
  std::string folder;   // the app's folder in the config folder (see DataDir), which holds the file
  std::string summary;  // opens the help text
  std::vector<SettingDef> settings;
};

class Settings {
 public:
  // Reads the file, the environment and the flags (argv[0] is the program and is skipped).
  // Never fails outright: check ok() and HelpRequested().
  static Settings Load(const SettingsSpec& spec, int argc, const char* const argv[], const EnvLookup& env = SystemEnv);
  static Settings Load(const SettingsSpec& spec, const std::vector<std::string>& args,
                       const EnvLookup& env = SystemEnv);

  // False after an unknown setting, a flag without its value, an unreadable --config file or a
  // switch with a value that is not boolean; Error() then says what and where.
  bool ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  bool HelpRequested() const { return helpRequested_; }
  std::string HelpText() const;

  // Typed getters. On a bad value they answer nullopt and put into `error` a sentence naming
  // the setting, the value, where it came from and what is expected.
  std::string GetString(std::string_view name) const;
  std::optional<std::int64_t> GetInt(std::string_view name, std::int64_t min, std::int64_t max,
                                     std::string* error = nullptr) const;
  // Accepts true/false, 1/0, yes/no in any letter case.
  std::optional<bool> GetBool(std::string_view name, std::string* error = nullptr) const;
  std::optional<double> GetDouble(std::string_view name, std::string* error = nullptr) const;

  // Where the value came from: "the default", "file F line N", "variable V", "flag --name".
  std::string SourceOf(std::string_view name) const;

 private:
  struct Entry {
    std::string value;
    std::string source;
  };

  explicit Settings(const SettingsSpec& spec, const EnvLookup& env);
  void ReadFile(const std::filesystem::path& file, bool mustExist);
  void ReadEnvironment(const EnvLookup& env);
  void ReadFlags(const std::vector<std::string>& args);
  bool Set(const std::string& name, const std::string& value, const std::string& source);
  const SettingDef* Find(std::string_view name) const;
  const Entry* EntryOf(std::string_view name, std::string* error) const;
  std::string VariableName(const std::string& name) const;
  void Fail(std::string message);

  SettingsSpec spec_;
  std::filesystem::path configFile_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::string error_;
  bool helpRequested_ = false;
};

}  // namespace engine
