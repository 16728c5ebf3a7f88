// The "Speed" control of the settings: its caption names the round speed, a tap moves to the next.
#pragma once

#include "engine/Behaviour.h"

namespace videopoker {

class RoundSpeedSwitch : public engine::BehaviourOf<RoundSpeedSwitch> {
 public:
  const char* TypeName() const override { return "RoundSpeedSwitch"; }
  void Start() override { Show(); }

  void Next();

 private:
  void Show();
};

}  // namespace videopoker
