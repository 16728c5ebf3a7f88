// Settings: defaults, then the file, the environment and the flags, each entry remembering
// where its value came from so that every error can name the line, variable or flag to fix.
#include "engine/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>

#include "engine/Log.h"

namespace engine {
namespace {

// Resolves each declared setting to a text value plus its source. Load scans the arguments for
// help and --config first, because the file must be known before it is read, then applies file,
// environment and flags in that order, so the later source wins. The first error is kept in error_
// and stops the remaining stages. Values stay text in entries_ until a getter parses them, so a
// bad number shows up in GetInt or GetDouble, not in Load.
std::string Trim(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t\r");
  return std::string(text.substr(begin, end - begin + 1));
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::optional<bool> ParseBool(const std::string& text) {
  std::string lower = Lower(text);
  if (lower == "true" || lower == "1" || lower == "yes") return true;
  if (lower == "false" || lower == "0" || lower == "no") return false;
  return std::nullopt;
}

bool IsFlag(const std::string& arg) {
  // A bare "--" is not a flag, and neither is "-5", so a negative number can follow a flag as its
  // value.
  return arg.size() > 2 && arg.compare(0, 2, "--") == 0;
}

}  // namespace

Settings::Settings(const SettingsSpec& spec, const EnvLookup& env)
    : spec_(spec), configFile_(DataDir::ConfigFolder(spec.folder, env) / (spec.program + ".conf")) {
  // Every declared setting gets an entry here, so a later lookup fails only for a name the spec
  // does not declare. Defaults bypass Set and are not checked as switches.
  for (const auto& def : spec_.settings) entries_[def.name] = {def.defaultValue, "the default"};
}

Settings Settings::Load(const SettingsSpec& spec, int argc, const char* const argv[], const EnvLookup& env) {
  std::vector<std::string> args;
  // Starts at 1 because argv[0] is the program's own name.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Load(spec, args, env);
}

Settings Settings::Load(const SettingsSpec& spec, const std::vector<std::string>& args, const EnvLookup& env) {
  Settings settings(spec, env);
  std::optional<std::string> configFlag;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") settings.helpRequested_ = true;
    // A missing file name is stored as an empty string, which differs from nullopt, the case where
    // --config was not given at all. If the flag is repeated, the last one counts.
    if (args[i] == "--config") configFlag = i + 1 < args.size() && !IsFlag(args[i + 1]) ? args[i + 1] : "";
    if (args[i].rfind("--config=", 0) == 0) configFlag = args[i].substr(9);
  }
  // Help skips all the sources, so it can be shown even when the file or a flag is in error.
  if (settings.helpRequested_) return settings;
  if (configFlag && configFlag->empty()) {
    settings.Fail("--config needs a file name, as in --config my-settings.conf");
    return settings;
  }
  if (configFlag) settings.configFile_ = *configFlag;
  // Only a file named by --config has to exist; without the flag, a missing default file leaves
  // the defaults in force.
  settings.ReadFile(settings.configFile_, configFlag.has_value());
  if (settings.ok()) settings.ReadEnvironment(env);
  if (settings.ok()) settings.ReadFlags(args);
  return settings;
}

void Settings::ReadFile(const std::filesystem::path& file, bool mustExist) {
  std::ifstream in(file);
  if (!in) {
    if (mustExist) Fail("cannot read the settings file " + file.string() + "; check the name given to --config");
    return;
  }
  std::string line;
  // The ok() test ends the loop after Set rejects a switch value, so the error names that line.
  for (int number = 1; ok() && std::getline(in, line); ++number) {
    std::string where = "settings file " + file.string() + " line " + std::to_string(number);
    std::string text = Trim(line);
    if (text.empty() || text[0] == '#') continue;
    // Splits at the first equals sign, so "filter = a=b" sets filter to "a=b". A name that appears
    // twice keeps its later value.
    size_t equals = text.find('=');
    if (equals == std::string::npos) {
      Fail(where + ": expected \"name = value\", found \"" + text + "\"");
      return;
    }
    std::string name = Trim(text.substr(0, equals));
    if (!Find(name)) {
      Fail(where + ": unknown setting \"" + name + "\"; see --help for the settings there are");
      return;
    }
    Set(name, Trim(text.substr(equals + 1)), where);
  }
}

void Settings::ReadEnvironment(const EnvLookup& env) {
  for (const auto& def : spec_.settings) {
    std::string variable = VariableName(def.name);
    // An unset variable leaves the entry as the file or the default made it.
    if (auto value = env(variable); value && !Set(def.name, *value, "variable " + variable)) return;
  }
}

void Settings::ReadFlags(const std::vector<std::string>& args) {
  for (size_t i = 0; ok() && i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!IsFlag(arg)) {
      Fail("unexpected argument \"" + arg + "\"; settings are given as --name value (see --help)");
      return;
    }
    size_t equals = arg.find('=');
    // For "--port=80", equals is 6, so 4 characters from offset 2 give "port".
    std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    if (name == "config") {
      if (equals == std::string::npos) ++i;  // its value was read before the file
      continue;
    }
    const SettingDef* def = Find(name);
    if (!def) {
      Fail("unknown flag --" + name + "; see --help for the settings there are");
      return;
    }
    std::string source = "flag --" + name;
    if (equals != std::string::npos) {
      Set(name, arg.substr(equals + 1), source);
    } else if (def->isSwitch) {
      // A switch never takes the next argument, so "--verbose false" fails on "false" as
      // unexpected; "--verbose=false" turns it off.
      Set(name, "true", source);
    } else if (i + 1 < args.size() && !IsFlag(args[i + 1])) {
      // The increment consumes the value, so the loop does not see it as an argument of its own.
      Set(name, args[++i], source);
    } else {
      Fail("--" + name + " needs a value, as in --" + name + " VALUE or --" + name + "=VALUE");
    }
  }
}

// The name must be declared, since the definition is used without a null check; callers look it up
// or take it from the spec first. Only switches are validated here, and a rejected value leaves
// the old entry untouched.
bool Settings::Set(const std::string& name, const std::string& value, const std::string& source) {
  const SettingDef* def = Find(name);
  if (def->isSwitch && !ParseBool(value)) {
    Fail(source + ": \"" + value + "\" is not a value for the switch " + name + "; use true or false");
    return false;
  }
  entries_[name] = {value, source};
  return true;
}

void Settings::Fail(std::string message) {
  // Keeps the first message, so a later failure cannot hide the original cause.
  if (error_.empty()) error_ = std::move(message);
}

const SettingDef* Settings::Find(std::string_view name) const {
  for (const auto& def : spec_.settings) {
    if (def.name == name) return &def;
  }
  return nullptr;
}

std::string Settings::VariableName(const std::string& name) const {
  std::string variable;
  // Program "demo" and setting "max-rows" give DEMO_MAX_ROWS.
  for (char c : spec_.program + "_" + name) variable.push_back(c == '-' ? '_' : static_cast<char>(std::toupper(c)));
  return variable;
}

std::string Settings::HelpText() const {
  std::string text = "Usage: " + spec_.program + " [--name value ...]\n" + spec_.summary + "\n\n";
  text += "Settings come from " + configFile_.string() + " (lines \"name = value\"), then the variables " +
          VariableName("") + "NAME, then these flags:\n";
  auto line = [&text](std::string flag, const std::string& help) {
    flag = "  " + flag;
    // Help text starts at column 28, or two spaces after a longer flag: "  --port VALUE" is padded
    // from 14 to 28 characters, while a 30-character flag grows to 32.
    flag.resize(std::max<size_t>(flag.size() + 2, 28), ' ');
    text += flag + help + "\n";
  };
  for (const auto& def : spec_.settings) {
    std::string help = def.help;
    if (!def.defaultValue.empty()) help += " (default " + def.defaultValue + ")";
    line("--" + def.name + (def.isSwitch ? "" : " VALUE"), help);
  }
  line("--config FILE", "read this settings file instead");
  line("--help", "show this text");
  return text;
}

const Settings::Entry* Settings::EntryOf(std::string_view name, std::string* error) const {
  auto it = entries_.find(name);
  if (it != entries_.end()) return &it->second;
  std::string message = "no setting \"" + std::string(name) + "\" is declared by " + spec_.program;
  if (error) *error = message;
  Log::Error(message);
  return nullptr;
}

std::string Settings::GetString(std::string_view name) const {
  const Entry* entry = EntryOf(name, nullptr);
  return entry ? entry->value : std::string();
}

std::optional<std::int64_t> Settings::GetInt(std::string_view name, std::int64_t min, std::int64_t max,
                                             std::string* error) const {
  const Entry* entry = EntryOf(name, error);
  if (!entry) return std::nullopt;
  const std::string& text = entry->value;
  std::int64_t value = 0;
  auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
  std::string expected = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  // The whole text must be consumed: "12x" parses as 12 but stops at the x, so it is refused.
  // Numbers too large for 64 bits fail through code, and both bounds are inclusive.
  if (code == std::errc() && end == text.data() + text.size() && value >= min && value <= max) return value;
  if (error) *error = std::string(name) + " is \"" + text + "\" (from " + entry->source + "); give " + expected;
  return std::nullopt;
}

std::optional<bool> Settings::GetBool(std::string_view name, std::string* error) const {
  const Entry* entry = EntryOf(name, error);
  if (!entry) return std::nullopt;
  auto value = ParseBool(entry->value);
  if (!value && error)
    *error = std::string(name) + " is \"" + entry->value + "\" (from " + entry->source + "); give true or false";
  return value;
}

std::optional<double> Settings::GetDouble(std::string_view name, std::string* error) const {
  const Entry* entry = EntryOf(name, error);
  if (!entry) return std::nullopt;
  const std::string& text = entry->value;
  double value = 0;
  auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The finiteness test is needed because from_chars also accepts "inf" and "nan".
  if (code == std::errc() && end == text.data() + text.size() && std::isfinite(value)) return value;
  if (error)
    *error = std::string(name) + " is \"" + text + "\" (from " + entry->source + "); give a number such as 1.5";
  return std::nullopt;
}

std::string Settings::SourceOf(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? std::string() : it->second.source;
}

}  // namespace engine
