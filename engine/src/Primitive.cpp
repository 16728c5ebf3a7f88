// The reach of a primitive on the output, for redrawing only what changed, and the greyed look.
#include "engine/Primitive.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Greyed(Color c) {
  float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {Lerp(c.r, grey, 0.8f) * 0.8f, Lerp(c.g, grey, 0.8f) * 0.8f, Lerp(c.b, grey, 0.8f) * 0.8f, c.a};
}

PixelRect OutputBounds(const Primitive& p) {
  std::vector<Vec2> local = p.kind == Primitive::Kind::Triangles
                                ? p.points
                                : std::vector<Vec2>{p.min, {p.max.x, p.min.y}, p.max, {p.min.x, p.max.y}};
  if (local.empty()) return {};
  Vec2 first = p.transform.Apply(local.front());
  Vec2 lo = first, hi = first;
  for (Vec2 point : local) {
    Vec2 out = p.transform.Apply(point);
    lo = {std::min(lo.x, out.x), std::min(lo.y, out.y)};
    hi = {std::max(hi.x, out.x), std::max(hi.y, out.y)};
  }
  // A pixel either side: edges are rounded to whole pixels and smoothed.
  lo = {std::floor(lo.x) - 1, std::floor(lo.y) - 1};
  hi = {std::ceil(hi.x) + 1, std::ceil(hi.y) + 1};
  if (p.clip) {
    lo = {std::max(lo.x, p.clip->x), std::max(lo.y, p.clip->y)};
    hi = {std::min(hi.x, p.clip->x + p.clip->w), std::min(hi.y, p.clip->y + p.clip->h)};
  }
  if (hi.x <= lo.x || hi.y <= lo.y) return {};
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
