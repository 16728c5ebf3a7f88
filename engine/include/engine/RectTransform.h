// Where an object sits: a rectangle of `size` whose `pivot` is placed at the parent's
// `anchor` point plus `position`, then rotated and scaled. Units are reference-canvas pixels
// (1920 x 1080, origin top left, y down); root objects are placed on that canvas.
#pragma once

#include "engine/Math.h"

namespace engine {

struct RectTransform {
  Vec2 position;                 // offset of the pivot from the parent's anchor point
  Vec2 size{100, 100};
  Vec2 anchor{0.5f, 0.5f};       // point of the parent's rectangle, 0..1 on each axis
  Vec2 pivot{0.5f, 0.5f};        // point of this rectangle that sits on the anchor, 0..1
  Vec2 scale{1, 1};
  float rotationZ = 0;           // degrees, clockwise on screen
  float rotationY = 0;           // degrees; drawn as a horizontal squeeze (card flips)

  // The rectangle in local coordinates (pivot at the origin).
  Vec2 RectMin() const { return {-pivot.x * size.x, -pivot.y * size.y}; }
  Vec2 RectMax() const { return {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}; }
};

}  // namespace engine
