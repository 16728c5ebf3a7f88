// A choice among text options (the language setting). Tapping opens the list; choosing an
// option sets `value` and tells the listeners.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Dropdown : public ComponentOf<Dropdown> {
 public:
  const char* TypeName() const override { return "Dropdown"; }

  std::vector<std::string> options;
  bool interactable = true;
  bool expanded = false;

  int value() const { return value_; }
  void SetValue(int value);  // clamps to the options and notifies on change
  void SetValueWithoutNotify(int value);
  void AddListener(std::function<void(int)> listener) { onValueChanged_.push_back(std::move(listener)); }
  const std::string& CaptionText() const;

 private:
  int value_ = 0;
  std::vector<std::function<void(int)>> onValueChanged_;
};

}  // namespace engine
