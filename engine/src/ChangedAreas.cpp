// Comparing primitive lists: the common head and tail are unchanged; in between, lists of equal
// length are compared item by item, others count as changed throughout.
#include "engine/ChangedAreas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMostAreas = 8;  // past this, one bounding area redraws faster than many

bool Touch(const PixelRect& a, const PixelRect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

void Collapse(std::vector<PixelRect>& areas) {
  PixelRect all = areas.front();
  for (const PixelRect& area : areas) all = Union(all, area);
  areas = {all};
}

void AddArea(std::vector<PixelRect>& areas, PixelRect area) {
  if (area.w <= 0 || area.h <= 0) return;
  if (areas.size() > 4 * kMostAreas) Collapse(areas);  // keeps merging cheap for bursts of particles
  // A merged area may now touch others: merge until none does.
  for (auto it = areas.begin(); it != areas.end();) {
    if (Touch(*it, area)) {
      area = Union(*it, area);
      areas.erase(it);
      it = areas.begin();
    } else {
      ++it;
    }
  }
  areas.push_back(area);
}

}  // namespace

std::vector<PixelRect> ChangedAreas(const std::vector<Primitive>& before, const std::vector<Primitive>& after) {
  std::size_t head = 0, shorter = std::min(before.size(), after.size());
  while (head < shorter && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  std::vector<PixelRect> areas;
  bool sameLength = before.size() == after.size();
  for (std::size_t i = head; i < before.size() - tail; ++i)
    if (!sameLength || before[i] != after[i]) AddArea(areas, OutputBounds(before[i]));
  for (std::size_t i = head; i < after.size() - tail; ++i)
    if (!sameLength || before[i] != after[i]) AddArea(areas, OutputBounds(after[i]));
  if (areas.size() > kMostAreas) Collapse(areas);
  return areas;
}

}  // namespace engine
