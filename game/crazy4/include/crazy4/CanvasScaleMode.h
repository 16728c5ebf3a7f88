// Fits a canvas to the screen's shape: screens up to twice as wide as tall follow the width,
// wider ones the height, so the table never spills off a very wide phone.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace crazy4 {

class CanvasScaleMode : public engine::BehaviourOf<CanvasScaleMode> {
 public:
  // The screen in pixels; the backend that knows the window sets it before scenes load.
  static inline engine::Vec2 screenSize{1920, 1080};

  const char* TypeName() const override { return "CanvasScaleMode"; }
  void Awake() override { Apply(); }
  void Start() override { Apply(); }

  // 0 (follow the width) when width / height, rounded down, is below 2; otherwise 1.
  static float MatchFor(engine::Vec2 screen);

 private:
  void Apply();
};

}  // namespace crazy4
