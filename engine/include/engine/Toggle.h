// An on/off switch (settings). A tap flips it and tells the listeners the new state.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Toggle : public ComponentOf<Toggle> {
 public:
  const char* TypeName() const override { return "Toggle"; }

  bool interactable = true;
  bool isOn() const { return isOn_; }
  // Sets the state and notifies the listeners when it changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  void AddListener(std::function<void(bool)> listener) { onValueChanged_.push_back(std::move(listener)); }
  bool Tap();

 private:
  bool isOn_ = false;
  std::vector<std::function<void(bool)>> onValueChanged_;
};

}  // namespace engine
