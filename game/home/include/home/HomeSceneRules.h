// The rules panel of the hub: pages of hand rankings, of each machine's pay table and of the
// table game and free chips, chosen by a row of tabs, with a back button.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace home {

class HomeSceneRules : public engine::BehaviourOf<HomeSceneRules> {
 public:
  engine::GameObject* panel = nullptr;
  std::vector<engine::GameObject*> pages;  // "Board/Pages/Page0".. in tab order
  std::vector<engine::GameObject*> tabs;   // "Board/Tabs/Tab0"..
  std::string tabSprite = "button/blue", chosenTabSprite = "button/gold";
  int page = 0;
  bool isActive = false;

  const char* TypeName() const override { return "HomeSceneRules"; }
  void Awake() override;
  // Opens on the hand rankings.
  void Display();
  void Hide();
  void OnUIButtonClick(const std::string& btnName);
  // Shows page `index` and marks its tab.
  void ShowPage(int index);
};

}  // namespace home
