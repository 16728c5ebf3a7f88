// Which primitives a later opaque primitive covers, wholly or mostly, so a backend can skip
// drawing them or draw only what shows: the picture stays the same pixel for pixel, only the
// work of painting it twice goes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Primitive.h"

namespace engine {

// The sprite pixels of a picture the backend knows to be opaque (e.g. a nine-slice's middle);
// empty when it knows none.
using OpaqueSource = std::function<PixelRect(const std::string& sprite)>;

// The whole output pixels a primitive certainly paints opaque, on an axis-aligned transform and
// untranslucent: a plain fill (a rounded one only inside its corners), or a picture where
// `opaqueSource` says so, kept clear of its filtered edges; within its clip as a backend rounds
// it. Empty for anything else.
PixelRect OpaqueArea(const Primitive& primitive, const OpaqueSource& opaqueSource = {});

// Where a primitive can still show past the opaque areas of later ones.
struct Exposure {
  bool hidden = false;           // its output bounds lie wholly inside one: skip it
  std::vector<PixelRect> parts;  // when any: a big one mostly covered shows only inside these
};
std::vector<Exposure> Exposures(const std::vector<Primitive>& primitives, const OpaqueSource& opaqueSource = {});

}  // namespace engine
