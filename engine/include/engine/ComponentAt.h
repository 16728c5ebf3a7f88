// Component lookups that a missing part answers with null: the component of an object that may
// not exist, or of the child at a path under an object.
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

}  // namespace engine
