// Stacks the shown children of its object one under another, top to bottom in sibling order,
// and fits the object's height to them, as a list's content does. A shown layout is arranged at
// the end of each frame, after the frame's changes, so drawing, taps and dumps between frames
// see its rows in place.
#pragma once

#include "engine/Component.h"

namespace engine {

class VerticalLayout : public ComponentOf<VerticalLayout> {
 public:
  const char* TypeName() const override { return "VerticalLayout"; }

  float padding = 0;  // above the first child and below the last
  float spacing = 0;  // between two children

  // Asks the engine to arrange this layout at the end of the frame.
  void Tick(float deltaTime) override;
  // Places the children and, inside a scroll view, keeps the scroll position within the new extent.
  void Arrange();
};

}  // namespace engine
