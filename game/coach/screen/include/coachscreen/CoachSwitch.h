// The "Coach" switch of the settings: shows whether Draw warns of a costly hold, and flips it.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace coach {

class CoachSwitch : public engine::BehaviourOf<CoachSwitch> {
 public:
  std::string onSprite = "icon/check", offSprite = "icon/close";

  const char* TypeName() const override { return "CoachSwitch"; }
  void Start() override { Show(); }

  void Toggle();

 private:
  void Show();
};

}  // namespace coach
