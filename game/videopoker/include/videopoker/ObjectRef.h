// A reference to a scene object that knows when the object is gone: the mode loader outlives the
// scene whose labels and panels it points at, so it asks before every use.
#pragma once

#include <memory>

#include "engine/GameObject.h"

namespace videopoker {

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(engine::GameObject* object)  // NOLINT: reads like the plain pointer
      : object_(object), alive_(object ? object->AliveToken() : std::weak_ptr<void>{}) {}

  // The object, or nullptr once it has been destroyed.
  engine::GameObject* get() const { return alive_.expired() ? nullptr : object_; }
  engine::GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  engine::GameObject* object_ = nullptr;
  std::weak_ptr<void> alive_;
};

}  // namespace videopoker
