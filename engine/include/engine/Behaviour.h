// A controller attached to a GameObject. The engine calls Awake when the object is first
// active after creation (after its whole scene is built), OnEnable/OnDisable as it is shown
// and hidden, Start before its first Update, Update every frame while active, the application
// hooks on pause and quit, and OnDestroy when it goes.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  const char* TypeName() const override { return "Behaviour"; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}

  // Routines on this behaviour's object.
  RoutineId StartCoroutine(Routine routine) { return gameObject().StartRoutine(std::move(routine)); }
  void StopCoroutine(RoutineId id) { gameObject().StopRoutine(id); }
  void StopAllCoroutines() { gameObject().StopAllRoutines(); }

  // Timers: `action` after `delay` seconds of scaled time, then every `repeatRate` seconds
  // (repeatRate <= 0: once). They keep running while the object is hidden and stop when the
  // behaviour is destroyed or CancelInvoke is called.
  void Invoke(std::function<void()> action, float delay);
  void InvokeRepeating(std::function<void()> action, float delay, float repeatRate);
  void CancelInvoke();
  bool IsInvoking() const { return !timers_.empty(); }

  // Called by the engine.
  void TickTimers(double now);
  // Scaled time of the next timer, or infinity.
  double NextTimerDue() const;
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

 private:
  friend class GameObject;
  friend class Engine;
  struct Timer {
    std::function<void()> action;
    double due;
    float repeatRate;
  };
  std::vector<Timer> timers_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;
};

// Gives a behaviour type its Clone() from its copy constructor.
template <class Derived>
using BehaviourOf = ComponentOf<Derived, Behaviour>;

}  // namespace engine
