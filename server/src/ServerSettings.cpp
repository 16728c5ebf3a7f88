// Settings parsing: one table of settings drives the file, the environment, the flags and --help.
#include "server/ServerSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>

namespace server {
namespace {

enum class Kind { Text, Number, Switch };

struct SettingDef {
  const char* name;  // flag "--name", file key "name", variable PELMORA_SERVER_NAME
  Kind kind;
  const char* help;
  std::function<bool(ServerSettings&, const std::string&)> apply;
};

template <class T>
bool ParseNumber(const std::string& text, T& out, T low, T high) {
  T value{};
  auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (code != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
  return true;
}

bool ParseSwitch(const std::string& text, bool& out) {
  if (text == "1" || text == "true" || text == "yes" || text == "on") return out = true, true;
  if (text == "0" || text == "false" || text == "no" || text == "off") return out = false, true;
  return false;
}

template <class T>
auto Text(T ServerSettings::*member) {
  return [member](ServerSettings& s, const std::string& v) { return (s.*member = v, true); };
}

const std::vector<SettingDef>& Definitions() {
  static const std::vector<SettingDef> defs = {
      {"listen", Kind::Text, "address to listen on (default 0.0.0.0)", Text(&ServerSettings::listen)},
      {"port", Kind::Number, "port to listen on (default 8000; 0 picks a free one)",
       [](ServerSettings& s, const std::string& v) { return ParseNumber(v, s.port, 0, 65535); }},
      {"tls-cert", Kind::Text, "TLS certificate file (PEM); with --tls-key serves HTTPS", Text(&ServerSettings::tlsCert)},
      {"tls-key", Kind::Text, "TLS private key file (PEM)", Text(&ServerSettings::tlsKey)},
      {"database", Kind::Text, "sqlite:PATH or postgresql://... (default sqlite:DATA-DIR/pelmora-server.db)",
       Text(&ServerSettings::database)},
      {"data-dir", Kind::Text, "data folder (default $XDG_DATA_HOME/pelmora/server)", Text(&ServerSettings::dataDir)},
      {"id-issuer", Kind::Text, "sign-in issuer expected in ID tokens (\"iss\")", Text(&ServerSettings::idIssuer)},
      {"id-audience", Kind::Text, "audience expected in ID tokens (\"aud\"): the game's client id",
       Text(&ServerSettings::idAudience)},
      {"id-jwks-file", Kind::Text, "the issuer's signing keys as a JWKS file", Text(&ServerSettings::idJwksFile)},
      {"body-limit", Kind::Number, "largest request body in bytes (default 65536)",
       [](ServerSettings& s, const std::string& v) { return ParseNumber<size_t>(v, s.bodyLimit, 256, 16 << 20); }},
      {"log-level", Kind::Text, "debug, info, warn or error (default info)",
       [](ServerSettings& s, const std::string& v) {
         if (v != "debug" && v != "info" && v != "warn" && v != "error") return false;
         return (s.logLevel = v, true);
       }},
      {"threads", Kind::Number, "request threads, one per open connection (default 128)",
       [](ServerSettings& s, const std::string& v) { return ParseNumber(v, s.threads, 1, 4096); }},
      {"db-connections", Kind::Number, "database connections (default 8)",
       [](ServerSettings& s, const std::string& v) { return ParseNumber(v, s.dbConnections, 1, 256); }},
      {"test-clock", Kind::Switch, "tests only: start the clock at --now instead of the system time",
       [](ServerSettings& s, const std::string& v) { return ParseSwitch(v, s.testClock); }},
      {"now", Kind::Text, "tests only: the test clock's start, e.g. 2024-03-06T12:00:00Z", Text(&ServerSettings::now)},
  };
  return defs;
}

const SettingDef* Find(const std::string& name) {
  for (const auto& def : Definitions()) {
    if (name == def.name) return &def;
  }
  return nullptr;
}

std::string VariableName(const char* name) {
  std::string out = "PELMORA_SERVER_";
  for (const char* c = name; *c; ++c) out.push_back(*c == '-' ? '_' : static_cast<char>(std::toupper(*c)));
  return out;
}

std::string HelpText() {
  std::string text =
      "Usage: pelmora-server [--flag value ...]\n"
      "The Pelmora Poker game server. Settings come from the file pelmora/server.conf in the config\n"
      "folder (lines \"name = value\"; --config FILE names another), then PELMORA_SERVER_* variables,\n"
      "then flags.\n\n";
  for (const auto& def : Definitions()) {
    std::string flag = std::string("  --") + def.name + (def.kind == Kind::Switch ? "" : " VALUE");
    flag.resize(std::max<size_t>(flag.size() + 1, 26), ' ');
    text += flag + def.help + "  [" + VariableName(def.name) + "]\n";
  }
  text += "  --config FILE             settings file to read instead of the default\n";
  text += "  --help                    show this text\n";
  return text;
}

std::string Trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r");
  size_t end = text.find_last_not_of(" \t\r");
  return begin == std::string::npos ? "" : text.substr(begin, end - begin + 1);
}

bool Apply(ServerSettings& settings, const std::string& name, const std::string& value, const std::string& where,
           std::string& error) {
  const SettingDef* def = Find(name);
  if (!def) {
    error = where + ": unknown setting \"" + name + "\" (see --help)";
    return false;
  }
  if (!def->apply(settings, value)) {
    error = where + ": \"" + value + "\" is not a valid value for " + name + " (see --help)";
    return false;
  }
  return true;
}

bool ApplyFile(ServerSettings& settings, const std::string& path, bool mustExist, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    if (mustExist) error = "cannot read the settings file " + path;
    return !mustExist;
  }
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    size_t equals = line.find('=');
    if (equals == std::string::npos) {
      error = path + ":" + std::to_string(number) + ": expected \"name = value\"";
      return false;
    }
    if (!Apply(settings, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)),
               path + ":" + std::to_string(number), error))
      return false;
  }
  return true;
}

std::string DefaultConfigFile(const EnvironmentLookup& environment) {
  if (auto xdg = environment("XDG_CONFIG_HOME"); xdg && !xdg->empty()) return *xdg + "/pelmora/server.conf";
  if (auto home = environment("HOME"); home && !home->empty()) return *home + "/.config/pelmora/server.conf";
  return "";
}

}  // namespace

SettingsLoad LoadServerSettings(const std::vector<std::string>& arguments, const EnvironmentLookup& environment) {
  SettingsLoad load;
  std::string configFile = DefaultConfigFile(environment);
  bool configNamed = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--help" || arguments[i] == "-h") load.showHelp = true;
    if (arguments[i] == "--config" && i + 1 < arguments.size()) configFile = arguments[i + 1], configNamed = true;
  }
  load.helpText = HelpText();
  if (load.showHelp) return load;

  if (!configFile.empty() && !ApplyFile(load.settings, configFile, configNamed, load.error)) return load;
  for (const auto& def : Definitions()) {
    auto value = environment(VariableName(def.name));
    if (value && !Apply(load.settings, def.name, *value, VariableName(def.name), load.error)) return load;
  }
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.rfind("--", 0) != 0) {
      load.error = "unexpected argument \"" + argument + "\" (see --help)";
      return load;
    }
    std::string name = argument.substr(2);
    std::string value;
    if (size_t equals = name.find('='); equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    } else if (const SettingDef* def = Find(name); def && def->kind == Kind::Switch) {
      value = "true";
    } else if (name == "config" || def) {
      if (i + 1 >= arguments.size()) {
        load.error = "--" + name + " needs a value (see --help)";
        return load;
      }
      value = arguments[++i];
    }
    if (name == "config") continue;
    if (!Apply(load.settings, name, value, "--" + name, load.error)) return load;
  }
  if (!load.settings.now.empty() && !load.settings.testClock) {
    load.error = "--now is a test setting and needs --test-clock";
  } else if (load.settings.tlsCert.empty() != load.settings.tlsKey.empty()) {
    load.error = "HTTPS needs both --tls-cert and --tls-key";
  }
  return load;
}

std::string ResolveDataDir(const ServerSettings& settings, const EnvironmentLookup& environment) {
  if (!settings.dataDir.empty()) return settings.dataDir;
  if (auto xdg = environment("XDG_DATA_HOME"); xdg && !xdg->empty()) return *xdg + "/pelmora/server";
  if (auto home = environment("HOME"); home && !home->empty()) return *home + "/.local/share/pelmora/server";
  return "pelmora-server-data";
}

}  // namespace server
