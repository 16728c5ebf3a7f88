// The stored coach setting: whether Draw warns of a costly hold.
#include "coachscreen/CoachSettings.h"

#include "engine/PlayerPrefs.h"

namespace coach {

bool CoachSettings::WarningsOn() { return engine::PlayerPrefs::GetInt(kWarningsKey, 1) != 0; }

void CoachSettings::SetWarningsOn(bool on) { engine::PlayerPrefs::SetInt(kWarningsKey, on ? 1 : 0); }

}  // namespace coach
