// Component lookups that a missing part answers with null: the component of an object that may
// not exist, of the child at a path under an object, or of the nearest object above one.
#pragma once

#include <string_view>

#include "engine/GameObject.h"

namespace engine {

template <class T>
T* ComponentAt(const GameObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
T* ComponentAt(const GameObject& root, std::string_view path) {
  return ComponentAt<T>(root.FindChild(path));
}

// The component T of `object` or of its nearest ancestor that has one: a row reaching the panel
// it sits in.
template <class T>
T* ComponentInParent(const GameObject& object) {
  for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
    if (auto* component = at->GetComponent<T>()) return component;
  }
  return nullptr;
}

}  // namespace engine
