// Makes the object it sits on flash: after `blinkrate` seconds, and then every `repeatrate`
// seconds, the object switches between shown and hidden until cancleinvoke() stops it, where
// it then stays. The timer runs on while the object is hidden.
#pragma once

#include "engine/Behaviour.h"

namespace crazy4 {

class BlinkObject : public engine::BehaviourOf<BlinkObject> {
 public:
  float blinkrate = 1;
  float repeatrate = 0.5f;

  const char* TypeName() const override { return "BlinkObject"; }
  void Awake() override;
  void cancleinvoke() { CancelInvoke(); }
};

// A BlinkObject at the default rates.
class Blinkeobject : public engine::ComponentOf<Blinkeobject, BlinkObject> {
 public:
  const char* TypeName() const override { return "Blinkeobject"; }
};

}  // namespace crazy4
