// The "Coach" switch of the settings: its look, and flipping the setting.
#include "coachscreen/CoachSwitch.h"

#include "coachscreen/CoachSettings.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"

namespace coach {

void CoachSwitch::Toggle() {
  CoachSettings::SetWarningsOn(!CoachSettings::WarningsOn());
  engine::PlayerPrefs::Save();
  Show();
}

void CoachSwitch::Show() {
  if (auto* image = gameObject().GetComponent<engine::Image>()) {
    image->sprite = CoachSettings::WarningsOn() ? onSprite : offSprite;
  }
}

}  // namespace coach
