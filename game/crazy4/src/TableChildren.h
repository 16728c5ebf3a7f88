// Lookups of a scene object's children and components that a missing part answers with null,
// shared by the table's files.
#pragma once

#include <cstddef>

#include "engine/ComponentAt.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace crazy4 {

inline engine::GameObject* Child(engine::GameObject* parent, std::size_t index) {
  return parent && index < parent->childCount() ? parent->GetChild(index) : nullptr;
}

using engine::ComponentAt;

// The text of the `index`th child, or of that child's first child when it has one.
inline engine::Text* FirstChildText(engine::GameObject* parent, std::size_t index) {
  if (!parent || index >= parent->childCount()) return nullptr;
  engine::GameObject* part = parent->GetChild(index);
  engine::GameObject* label = part->childCount() > 0 ? part->GetChild(0) : part;
  return label->GetComponent<engine::Text>();
}

}  // namespace crazy4
