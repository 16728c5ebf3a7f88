// A self-fading toast: fades in while drifting down, waits `duration` seconds, fades out and
// removes itself; a tap starts the fade-out at once. The background is the Image of the
// toast's object, the text the first child's Text.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace platform {

class Toast : public engine::BehaviourOf<Toast> {
 public:
  float duration = 2;  // seconds fully shown
  engine::Color curToastColor;
  engine::Color curTextColor;
  bool fadingIn = false;
  bool fadingOut = false;

  const char* TypeName() const override { return "Toast"; }
  void Awake() override;  // reads the colours, binds the tap
  void Start() override { startToast(); }
  void Update() override;

  void startToast();
  void waitFunc();
  void clicked();

 private:
  void Step(float direction);
};

}  // namespace platform
