// The rules panel of the hub: a static page with a back button.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace home {

class HomeSceneRules : public engine::BehaviourOf<HomeSceneRules> {
 public:
  engine::GameObject* panel = nullptr;
  bool isActive = false;

  const char* TypeName() const override { return "HomeSceneRules"; }
  void Awake() override { panel = gameObject().FindChild("RulesPanel"); }
  void Display();
  void Hide();
  void OnUIButtonClick(const std::string& btnName);
};

}  // namespace home
