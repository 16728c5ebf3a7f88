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
  // `app` names the application's own folder in each; the app gives it.
  // $XDG_CONFIG_HOME/<app>, else ~/.config/<app>. Relative XDG values are ignored.
  static std::filesystem::path ConfigFolder(std::string_view app, const EnvLookup& env = SystemEnv);
  // `overridePath` when not empty (the data-dir setting), else $XDG_DATA_HOME/<app>,
  // else ~/.local/share/<app>.
  static std::filesystem::path Resolve(std::string_view app, std::string_view overridePath = {},
                                       const EnvLookup& env = SystemEnv);
  // Resolve(), creating the folder and its parents. nullopt, with the reason in `error`, when
  // the folder cannot be made.
  static std::optional<std::filesystem::path> Ensure(std::string_view app, std::string_view overridePath,
                                                     std::string* error, const EnvLookup& env = SystemEnv);
};

}  // namespace engine
