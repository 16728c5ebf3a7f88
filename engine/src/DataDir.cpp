// XDG folders: an absolute $XDG_*_HOME wins, else the folder under the home directory.
#include "engine/DataDir.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <system_error>

namespace engine {
namespace {

// Works out where an application keeps its settings and data, and creates the data folder on
// demand. Variables are read through the EnvLookup passed in, so a caller can replace the real
// environment. Home falls back from $HOME to the user database and then to the current folder.
std::filesystem::path Home(const EnvLookup& env) {
  if (auto home = env("HOME"); home && !home->empty()) return *home;
  passwd entry{};
  passwd* found = nullptr;
  char buffer[4096];
  // The call can return 0 and still leave found null when the user has no entry. pw_dir points
  // into the local buffer, so it is copied into a path before returning.
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir) return found->pw_dir;
  return std::filesystem::current_path();
}

std::filesystem::path XdgFolder(const EnvLookup& env, const char* variable, const char* fallbackUnderHome) {
  if (auto value = env(variable); value && std::filesystem::path(*value).is_absolute()) return *value;
  return Home(env) / fallbackUnderHome;
}

}  // namespace

std::optional<std::string> SystemEnv(const std::string& name) {
  const char* value = getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

std::filesystem::path DataDir::ConfigFolder(std::string_view app, const EnvLookup& env) {
  return XdgFolder(env, "XDG_CONFIG_HOME", ".config") / app;
}

std::filesystem::path DataDir::Resolve(std::string_view app, std::string_view overridePath, const EnvLookup& env) {
  // An override is used as it stands, without the app name appended.
  if (!overridePath.empty()) return std::filesystem::path(overridePath);
  return XdgFolder(env, "XDG_DATA_HOME", ".local/share") / app;
}

std::optional<std::filesystem::path> DataDir::Ensure(std::string_view app, std::string_view overridePath,
                                                     std::string* error, const EnvLookup& env) {
  std::filesystem::path folder = Resolve(app, overridePath, env);
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  // The creation error is tested first, because is_directory overwrites code; a failed creation
  // thus keeps its own message. The error pointer may be null.
  if (code || !std::filesystem::is_directory(folder, code)) {
    if (error) {
      *error = "cannot create the data folder " + folder.string() + ": " +
               (code ? code.message() : std::string("a file of that name is in the way")) +
               "; choose another with --data-dir";
    }
    return std::nullopt;
  }
  return folder;
}

}  // namespace engine
