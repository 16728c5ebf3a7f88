// The visible objects of every loaded scene in drawing order (later entries on top), with
// their world transforms and clip rectangles. The renderer draws this list; taps are resolved
// against it, so what a player sees on top is what a tap reaches.
#pragma once

#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

struct ClipRect {
  Vec2 min, max;
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct DrawItem {
  GameObject* object;
  Affine world;
  std::optional<ClipRect> clip;  // set inside scroll views
};

// Roots are ordered by their Canvas sorting order (none counts as 0), then by scene and place.
std::vector<DrawItem> CollectDrawList();

// The object that takes a tap at a canvas point: the topmost object with a tap target (an
// Image with raycastTarget, a Button, Toggle, InputField or Dropdown), then its nearest
// ancestor-or-self with a Button, Toggle, InputField or Dropdown. nullptr when nothing takes it.
GameObject* FindTapTarget(Vec2 canvasPoint);

// Performs a tap on `object`: its Button, Toggle, InputField (focus) or Dropdown (open).
// Returns false when the object has no control that can take the tap now.
bool TapObject(GameObject& object);

}  // namespace engine
