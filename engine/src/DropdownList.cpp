// Geometry of dropdown option lists.
#include "engine/DropdownList.h"

#include "engine/DrawList.h"

namespace engine {

// Finds the first expanded dropdown in the draw list and maps points to option rows.
// DropdownOptionAt brings a canvas point into the dropdown's local coordinates and tests it
// against the rows from DropdownRowRect, each as tall as the control; -1 means no row was hit.
Dropdown* ExpandedDropdown() {
  for (const DrawItem& item : CollectDrawList())
    if (auto* dropdown = item.object->GetComponent<Dropdown>(); dropdown && dropdown->expanded) return dropdown;
  return nullptr;
}

void DropdownRowRect(const Dropdown& dropdown, int index, Vec2& min, Vec2& max) {
  const RectTransform& t = dropdown.gameObject().transform;
  float rowHeight = t.size.y;
  min = {t.RectMin().x, t.RectMax().y + index * rowHeight};
  max = {t.RectMax().x, t.RectMax().y + (index + 1) * rowHeight};
}

int DropdownOptionAt(const Dropdown& dropdown, Vec2 canvasPoint) {
  Vec2 local = dropdown.gameObject().WorldMatrix().Inverse().Apply(canvasPoint);
  for (int i = 0; i < static_cast<int>(dropdown.options.size()); ++i) {
    Vec2 min, max;
    DropdownRowRect(dropdown, i, min, max);
    // A shared edge belongs to the later row: with rows 20 high starting at 10, y = 30 is row 1.
    if (local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y < max.y) return i;
  }
  return -1;
}

}  // namespace engine
