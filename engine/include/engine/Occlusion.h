// Which primitives a later opaque primitive wholly covers, so a backend can skip drawing them:
// the picture stays the same pixel for pixel, only the work of painting it twice goes.
#pragma once

#include <vector>

#include "engine/Primitive.h"

namespace engine {

// The whole output pixels a primitive certainly paints opaque: a plain fill of alpha 1 on an
// axis-aligned transform (a rounded one only inside its corners), kept a pixel clear of its
// smoothed edges and within its clip as a backend rounds it; empty for anything else.
PixelRect OpaqueArea(const Primitive& primitive);

// For each primitive, whether its output bounds lie inside the opaque area of a later one.
std::vector<bool> Occluded(const std::vector<Primitive>& primitives);

}  // namespace engine
