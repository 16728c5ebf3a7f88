// The option list of an expanded Dropdown: rows of the dropdown's own size stacked below it.
// The drawing primitives show these rows and the input router picks from them, so both agree.
#pragma once

#include "engine/Dropdown.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

// The open dropdown drawn on top of everything, or nullptr when none is expanded.
Dropdown* ExpandedDropdown();
// The option row under a canvas point: its index, or -1 outside the list.
int DropdownOptionAt(const Dropdown& dropdown, Vec2 canvasPoint);
// Row `index` in the dropdown's local coordinates (pivot at the origin).
void DropdownRowRect(const Dropdown& dropdown, int index, Vec2& min, Vec2& max);

}  // namespace engine
