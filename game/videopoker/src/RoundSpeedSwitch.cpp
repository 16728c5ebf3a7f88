// The "Speed" control: its caption, and the next speed on a tap.
#include "videopoker/RoundSpeedSwitch.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "videopoker/RoundSpeed.h"

namespace videopoker {

void RoundSpeedSwitch::Next() {
  RoundSpeedSetting::Set(RoundSpeedSetting::Next(RoundSpeedSetting::Get()));
  engine::PlayerPrefs::Save();
  Show();
}

void RoundSpeedSwitch::Show() {
  engine::GameObject* label = gameObject().FindChild("Label");
  if (auto* text = label != nullptr ? label->GetComponent<engine::Text>() : nullptr) {
    text->text = std::string(RoundSpeedSetting::Caption(RoundSpeedSetting::Get()));
  }
}

}  // namespace videopoker
