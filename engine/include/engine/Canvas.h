// Marks a root of drawn objects: a sort order among canvases, and the scaler that fits the
// 1920 x 1080 reference canvas to the window (match width, height or a mix).
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas : public ComponentOf<Canvas> {
 public:
  const char* TypeName() const override { return "Canvas"; }
  int sortingOrder = 0;  // higher draws later, on top
};

class CanvasScaler : public ComponentOf<CanvasScaler> {
 public:
  const char* TypeName() const override { return "CanvasScaler"; }
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;  // 0: match width, 1: match height
  // The scale from reference canvas to a window of `windowSize` pixels.
  float ScaleFor(Vec2 windowSize) const;
};

}  // namespace engine
