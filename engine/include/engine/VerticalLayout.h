// Stacks the shown children of its object one under another, top to bottom in sibling order,
// and fits the object's height to them, as a list's content does. The engine arranges every
// layout at the end of each frame, so drawing, taps and dumps between frames see rows in place.
#pragma once

#include "engine/Component.h"

namespace engine {

class VerticalLayout : public ComponentOf<VerticalLayout> {
 public:
  const char* TypeName() const override { return "VerticalLayout"; }

  float padding = 0;  // above the first child and below the last
  float spacing = 0;  // between two children

  // Places the children and, inside a scroll view, keeps the scroll position within the new extent.
  void Arrange();
};

// Arranges the layouts of every shown object of the loaded scenes, innermost first.
void ArrangeLayouts();

}  // namespace engine
