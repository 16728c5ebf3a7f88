// Width-or-height matching of the canvas scaler by the screen's aspect.
#include "crazy4/CanvasScaleMode.h"

#include <cmath>

#include "engine/Canvas.h"

namespace crazy4 {

float CanvasScaleMode::MatchFor(engine::Vec2 screen) {
  if (screen.y <= 0) return 0;
  return std::floor(screen.x / screen.y) < 2 ? 0.f : 1.f;
}

void CanvasScaleMode::Apply() {
  if (auto* scaler = gameObject().GetComponent<engine::CanvasScaler>()) scaler->matchWidthOrHeight = MatchFor(screenSize);
}

}  // namespace crazy4
