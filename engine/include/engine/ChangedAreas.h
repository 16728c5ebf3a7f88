// Where two successive primitive lists draw differently: the output areas a backend must
// redraw to turn the first picture into the second, so a frame draws only what changed.
#pragma once

#include <vector>

#include "engine/Primitive.h"

namespace engine {

// Empty when the lists are equal. The areas cover every primitive that differs, where it was
// and where it is, merged where they touch; many scattered changes become one bounding area.
std::vector<PixelRect> ChangedAreas(const std::vector<Primitive>& before, const std::vector<Primitive>& after);

}  // namespace engine
