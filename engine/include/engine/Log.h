// The engine's log. Debug lines can be switched off (the game does at boot); warnings and
// errors always reach standard error, since they report damage the player may need to know of.
#pragma once

#include <string_view>

namespace engine {

class Log {
 public:
  static void SetDebugEnabled(bool enabled);
  static bool DebugEnabled();
  static void Debug(std::string_view message);
  static void Warn(std::string_view message);
  static void Error(std::string_view message);
};

}  // namespace engine
