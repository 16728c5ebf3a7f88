// Keys as shortcuts for buttons: when a bound key is pressed, the first of its buttons that a
// touch could reach right now (shown, interactable, not under a dialog) is tapped, as if the
// player had touched it. A screen binds its keys once; every button keeps deciding for itself
// whether it acts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class KeyShortcuts : public BehaviourOf<KeyShortcuts> {
 public:
  const char* TypeName() const override { return "KeyShortcuts"; }

  // `key` is an Input key name; the buttons are object names or paths, tried in order.
  void Bind(std::string key, std::vector<std::string> buttons);
  void Update() override;

 private:
  std::vector<std::pair<std::string, std::vector<std::string>>> bindings;
};

}  // namespace engine
