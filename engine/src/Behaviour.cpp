// Behaviour switches and timers.
#include "engine/Behaviour.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"

namespace engine {

// Pairs the enable and disable callbacks and runs delayed actions. SetEnabled calls them only on
// an awoken, active object, with enabledCalled_ preventing two of the same kind in a row. Invoke
// is a repeat with rate 0; both forms queue a timer on the engine clock, which TickTimers later
// fires.
void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!awoken_ || !gameObject().activeInHierarchy()) return;
  if (enabled && !enabledCalled_) {
    enabledCalled_ = true;
    OnEnable();
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

void Behaviour::Invoke(std::function<void()> action, float delay) { InvokeRepeating(std::move(action), delay, 0); }

void Behaviour::InvokeRepeating(std::function<void()> action, float delay, float repeatRate) {
  timers_.push_back({std::move(action), Engine::Get().clock().Time() + delay, repeatRate});
}

void Behaviour::CancelInvoke() { timers_.clear(); }

double Behaviour::NextTimerDue() const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const Timer& timer : timers_) soonest = std::min(soonest, timer.due);
  return soonest;
}

void Behaviour::TickTimers(double now) {
  // Index loop with a re-check: an action may add timers or cancel them all.
  for (std::size_t i = 0; i < timers_.size();) {
    if (timers_[i].due > now + 1e-9) {
      ++i;
      continue;
    }
    // Copied because the erase below, or a CancelInvoke inside the action, destroys the stored
    // function.
    auto action = timers_[i].action;
    if (timers_[i].repeatRate > 0) {
      // Counted from the due time, not from now: due 1.0 with rate 0.5 gives 1.5 even when fired
      // at 1.2.
      timers_[i].due += timers_[i].repeatRate;
      ++i;
    } else {
      timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    std::size_t before = timers_.size();
    action();
    if (timers_.size() < before) i = 0;  // cancelled meanwhile: rescan what is left
  }
}

}  // namespace engine
