// The player's coach settings, kept in the profile store: whether Draw warns of a costly hold
// ("Coach" in the settings, on unless the player turned it off).
#pragma once

namespace coach {

class CoachSettings {
 public:
  static constexpr const char* kWarningsKey = "CoachWarnings";

  static bool WarningsOn();
  static void SetWarningsOn(bool on);
};

}  // namespace coach
