// Occlusion over a primitive list: a walk from the last primitive back, collecting the opaque
// areas drawn later, marking each primitive that lies wholly inside one of them and cutting the
// largest bite out of a big one that mostly does.
#include "engine/Occlusion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t kMostCovers = 16;  // the few large covers matter; many small ones cost more than they save

constexpr float kLeastSplit = 128 * 128;  // smaller primitives draw faster whole than in parts

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// `outer` less `hole` (which lies inside it): the bands above and below, then left and right.
std::vector<PixelRect> Around(const PixelRect& outer, const PixelRect& hole) {
  std::vector<PixelRect> parts;
  auto add = [&](float x0, float y0, float x1, float y1) {
    if (x1 > x0 && y1 > y0) parts.push_back({x0, y0, x1 - x0, y1 - y0});
  };
  float right = outer.x + outer.w, bottom = outer.y + outer.h;
  add(outer.x, outer.y, right, hole.y);
  add(outer.x, hole.y + hole.h, right, bottom);
  add(outer.x, hole.y, hole.x, hole.y + hole.h);
  add(hole.x + hole.w, hole.y, right, hole.y + hole.h);
  return parts;
}

// The local rectangle a primitive certainly paints opaque, before its transform; empty: none.
bool OpaqueLocal(const Primitive& p, const OpaqueSource& opaqueSource, Vec2& lo, Vec2& hi) {
  if (p.kind == Primitive::Kind::Fill) {
    float inset = std::max(p.radius, 0.0f);
    lo = {p.min.x + inset, p.min.y + inset};
    hi = {p.max.x - inset, p.max.y - inset};
    return true;
  }
  if (p.kind != Primitive::Kind::Picture || !opaqueSource || p.source.w <= 0 || p.source.h <= 0) return false;
  PixelRect known = opaqueSource(p.sprite);
  // A sprite pixel clear of the known edge: filtering blends in the neighbours of the pixels drawn.
  float sx0 = std::max(p.source.x, known.x + 1), sy0 = std::max(p.source.y, known.y + 1);
  float sx1 = std::min(p.source.x + p.source.w, known.x + known.w - 1);
  float sy1 = std::min(p.source.y + p.source.h, known.y + known.h - 1);
  if (sx1 <= sx0 || sy1 <= sy0) return false;
  Vec2 scale = {(p.max.x - p.min.x) / p.source.w, (p.max.y - p.min.y) / p.source.h};
  lo = {p.min.x + (sx0 - p.source.x) * scale.x, p.min.y + (sy0 - p.source.y) * scale.y};
  hi = {p.min.x + (sx1 - p.source.x) * scale.x, p.min.y + (sy1 - p.source.y) * scale.y};
  return true;
}

}  // namespace

PixelRect OpaqueArea(const Primitive& p, const OpaqueSource& opaqueSource) {
  const Affine& m = p.transform;
  Vec2 lo, hi;
  if (p.color.a < 1 || m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0 || !OpaqueLocal(p, opaqueSource, lo, hi)) return {};
  lo = m.Apply(lo);
  hi = m.Apply(hi);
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

std::vector<Exposure> Exposures(const std::vector<Primitive>& primitives, const OpaqueSource& opaqueSource) {
  std::vector<Exposure> exposures(primitives.size());
  std::vector<PixelRect> covers;
  for (std::size_t i = primitives.size(); i-- > 0;) {
    PixelRect bounds = OutputBounds(primitives[i]);
    if (bounds.w > 0 && bounds.h > 0) {
      PixelRect bite;
      for (const PixelRect& cover : covers) {
        PixelRect common = Intersection(bounds, cover);
        if (common.w * common.h > bite.w * bite.h) bite = common;
      }
      if (bite == bounds) {
        exposures[i].hidden = true;
        continue;
      }
      if (bounds.w * bounds.h >= kLeastSplit && bite.w * bite.h * 2 >= bounds.w * bounds.h)
        exposures[i].parts = Around(bounds, bite);
    }
    PixelRect cover = OpaqueArea(primitives[i], opaqueSource);
    if (cover.w <= 0 || cover.h <= 0) continue;
    if (covers.size() < kMostCovers) {
      covers.push_back(cover);
    } else {
      auto smallest = std::min_element(covers.begin(), covers.end(),
                                       [](const PixelRect& a, const PixelRect& b) { return a.w * a.h < b.w * b.h; });
      if (smallest->w * smallest->h < cover.w * cover.h) *smallest = cover;
    }
  }
  return exposures;
}

}  // namespace engine
