// A button listener that finds its controller when tapped, so a layout can bind a tap before the
// controller's object exists.
#pragma once

#include <functional>

#include "engine/GameObject.h"

namespace scenes {

// Runs `action` on the controller `T` of the object named `holder`, found at tap time.
template <class T, class F>
std::function<void()> On(const char* holder, F action) {
  return [holder, action] {
    auto* object = engine::GameObject::Require(holder);
    if (auto* controller = object ? object->GetComponent<T>() : nullptr) action(*controller);
  };
}

}  // namespace scenes
