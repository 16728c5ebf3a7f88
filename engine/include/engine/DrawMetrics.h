// What turning the scene into primitives must ask of the backend that owns the pixels: the
// size and nine-slice border of a picture, and the pixel extent of rendered text.
#pragma once

#include <cstddef>
#include <string>

#include "engine/Math.h"
#include "engine/Primitive.h"

namespace engine {

class DrawMetrics {
 public:
  struct SpriteSize {
    int width = 0, height = 0;  // 0: no such picture
    int slice = 0;              // nine-slice border in pixels; 0: stretched whole
  };
  virtual ~DrawMetrics() = default;
  virtual SpriteSize Sprite(const std::string& id) = 0;
  // Width and height in pixels of `run` as rendered (0 x 0 for empty text).
  virtual Vec2 TextSize(const TextRun& run) = 0;
  // Width in pixels of the first `bytes` of a single line (caret and selection placement).
  virtual float PrefixWidth(const std::string& text, std::size_t bytes, int pixelSize, bool bold) = 0;
};

}  // namespace engine
