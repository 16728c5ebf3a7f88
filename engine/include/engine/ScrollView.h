// A clipped viewport over a taller (or wider) child, named "Content" unless the layout names it
// otherwise. Scrolling moves the content; the backend clips drawing and taps to the viewport.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

class ScrollView : public ComponentOf<ScrollView> {
 public:
  const char* TypeName() const override { return "ScrollView"; }

  bool vertical = true;
  bool horizontal = false;
  std::string contentName = "Content";

  // The scrolled child (created by the layout, named `contentName`).
  GameObject* content() const;
  // Moves the content by `delta` canvas pixels, kept within its extent.
  void ScrollBy(Vec2 delta);
  // 0 = at the start (top or left), 1 = at the end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
};

}  // namespace engine
