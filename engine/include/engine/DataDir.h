// Where a user's settings and data live, by the XDG base-directory rules: the config folder
// holds the settings files, the data folder the preference store, analytics and downloads.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Looks up an environment variable; tests pass their own instead of the process environment.
using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<std::string> SystemEnv(const std::string& name);

class DataDir {
 public:
  // $XDG_CONFIG_HOME/pelmora, else ~/.config/pelmora. Relative XDG values are ignored.
  static std::filesystem::path ConfigFolder(const EnvLookup& env = SystemEnv);
  // `overridePath` when not empty (the data-dir setting), else $XDG_DATA_HOME/pelmora,
  // else ~/.local/share/pelmora.
  static std::filesystem::path Resolve(std::string_view overridePath = {}, const EnvLookup& env = SystemEnv);
  // Resolve(), creating the folder and its parents. nullopt, with the reason in `error`, when
  // the folder cannot be made.
  static std::optional<std::filesystem::path> Ensure(std::string_view overridePath, std::string* error,
                                                     const EnvLookup& env = SystemEnv);
};

}  // namespace engine
