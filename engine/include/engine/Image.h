// A picture: a sprite id (drawn by the backend), a tint with alpha and a fill amount.
// An empty sprite draws a plain rectangle in the tint colour.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public ComponentOf<Image> {
 public:
  Image() = default;
  explicit Image(std::string spriteId, Color tint = Color::White()) : sprite(std::move(spriteId)), color(tint) {}
  const char* TypeName() const override { return "Image"; }

  std::string sprite;
  Color color = Color::White();
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;       // 0..1 of the picture shown, from the left (or bottom, or 12 o'clock)
  float cornerRadius = 0;     // rounded corners for plain rectangles, canvas pixels
  bool preserveAspect = false;
  bool raycastTarget = true;  // blocks taps on what lies below
};

}  // namespace engine
