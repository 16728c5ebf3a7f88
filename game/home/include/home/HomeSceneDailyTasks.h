// The DAILY panel: the day's four tasks, each with its progress bar, reward and collect
// button, the balance, and a countdown to local midnight, when the tasks start over (the panel
// follows the turn while it stays open).
#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"

namespace home {

class HomeSceneDailyTasks : public engine::BehaviourOf<HomeSceneDailyTasks> {
 public:
  static constexpr int kRows = 4;
  std::array<std::string, 3> CollectBtnSprite{"button/grey", "button/green", "button/gold"};  // open, reached, claimed

  engine::GameObject* panel = nullptr;  // the "DailyTask" shade
  std::array<engine::GameObject*, kRows> rows{};
  bool isActive = false;

  const char* TypeName() const override { return "HomeSceneDailyTasks"; }
  void Awake() override;
  void Update() override;

  void Display();
  void Hide();
  // Hides without the closing click (another panel takes its place).
  void Close();
  // Collects task `slot`, or says why it cannot be collected.
  void OnCollectClick(int slot);

 private:
  void Refresh();
  void ShowRow(int slot);
};

}  // namespace home
