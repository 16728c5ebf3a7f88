// Occlusion over a primitive list: a walk from the last primitive back, collecting the opaque
// areas drawn later and marking each primitive that lies wholly inside one of them.
#include "engine/Occlusion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t kMostCovers = 16;  // the few large covers matter; many small ones cost more than they save

bool Inside(const PixelRect& inner, const PixelRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

PixelRect OpaqueArea(const Primitive& p) {
  const Affine& m = p.transform;
  if (p.kind != Primitive::Kind::Fill || p.color.a < 1 || m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return {};
  float inset = std::max(p.radius, 0.0f);
  Vec2 lo = m.Apply({p.min.x + inset, p.min.y + inset}), hi = m.Apply({p.max.x - inset, p.max.y - inset});
  // A pixel clear of the edges, which a backend may round either way.
  lo = {std::ceil(lo.x) + 1, std::ceil(lo.y) + 1};
  hi = {std::floor(hi.x) - 1, std::floor(hi.y) - 1};
  if (p.clip) {
    // Whole pixels, cut as a backend cuts the clip.
    float x = static_cast<float>(static_cast<int>(p.clip->x)), y = static_cast<float>(static_cast<int>(p.clip->y));
    lo = {std::max(lo.x, x), std::max(lo.y, y)};
    hi = {std::min(hi.x, x + static_cast<int>(p.clip->w)), std::min(hi.y, y + static_cast<int>(p.clip->h))};
  }
  if (hi.x <= lo.x || hi.y <= lo.y) return {};
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::vector<bool> Occluded(const std::vector<Primitive>& primitives) {
  std::vector<bool> occluded(primitives.size(), false);
  std::vector<PixelRect> covers;
  for (std::size_t i = primitives.size(); i-- > 0;) {
    PixelRect bounds = OutputBounds(primitives[i]);
    if (bounds.w > 0 && bounds.h > 0 &&
        std::any_of(covers.begin(), covers.end(), [&](const PixelRect& cover) { return Inside(bounds, cover); })) {
      occluded[i] = true;
      continue;
    }
    PixelRect cover = OpaqueArea(primitives[i]);
    if (cover.w <= 0 || cover.h <= 0) continue;
    if (covers.size() < kMostCovers) {
      covers.push_back(cover);
    } else {
      auto smallest = std::min_element(covers.begin(), covers.end(),
                                       [](const PixelRect& a, const PixelRect& b) { return a.w * a.h < b.w * b.h; });
      if (smallest->w * smallest->h < cover.w * cover.h) *smallest = cover;
    }
  }
  return occluded;
}

}  // namespace engine
