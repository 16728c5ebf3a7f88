// Base of everything attached to a GameObject: widgets, effects and behaviours (controllers).
#pragma once

#include <memory>
#include <string>

namespace engine {

class GameObject;

class Component {
 public:
  virtual ~Component() = default;
  GameObject& gameObject() const { return *owner_; }
  // A copy for Instantiate; the copy is attached to the new object by the engine.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Built-in per-frame work of widgets and effects (tweens, particles), in scaled seconds.
  virtual void Tick(float /*deltaTime*/) {}
  // True while Tick changes the object by itself (a playing tween, live particles), so the
  // next frame is due even when nothing else is.
  virtual bool Moving() const { return false; }
  // A short type name for dumps ("Text", "Button", ...).
  virtual const char* TypeName() const = 0;

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

// Gives a component type its Clone() from its copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Derived>(static_cast<const Derived&>(*this)); }
};

}  // namespace engine
