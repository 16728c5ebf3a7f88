// A nine-slice: a picture stretched over a rectangle with its corners kept at their size and
// its edges and middle stretched, as nine source-to-target pieces. The engine's pictures and the
// backend's rounded fills both cut their pieces here.
#pragma once

#include <array>

#include "engine/Math.h"
#include "engine/Primitive.h"

namespace engine {

struct SlicePiece {
  Vec2 min, max;     // where the piece goes
  PixelRect source;  // the picture's pixels it shows
};

// The nine pieces of a `sourceWidth` x `sourceHeight` picture whose corners are `sourceBorder`
// pixels, drawn over [min, max] with corners of `border` (at most half the rectangle's sides).
std::array<SlicePiece, 9> NineSlice(float sourceWidth, float sourceHeight, float sourceBorder, Vec2 min, Vec2 max,
                                    float border);

}  // namespace engine
