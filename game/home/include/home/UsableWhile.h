// Keeps a button lit only while it can act: when its condition turns false (a spin under way or
// spent, a bonus rolled) the button dims and its pulse stops at rest; when it turns true again
// the button lights and pulses again.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Behaviour.h"

namespace home {

class UsableWhile : public engine::BehaviourOf<UsableWhile> {
 public:
  const char* TypeName() const override { return "UsableWhile"; }

  std::function<bool()> usable;
  std::string pulseState;  // the button's own pulse animation, or empty

  void OnEnable() override { shown.reset(); }
  void Update() override;

 private:
  std::optional<bool> shown;  // what the button shows now; unknown after it was hidden
};

}  // namespace home
