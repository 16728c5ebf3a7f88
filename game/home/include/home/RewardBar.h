// One bar of the reward-task list: the task's label, its reward, a progress text and fill,
// and a collect button whose face shows whether the task is open, complete or claimed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"

namespace home {

class RewardBar : public engine::BehaviourOf<RewardBar> {
 public:
  enum BarStatus : std::int32_t { Open = 0, Complete = 1, Claimed = 2 };

  std::array<std::string, 2> barBgSprite{"panel", "panel/header"};                      // 0 normal, 1 claimed
  std::array<std::string, 3> CollectBtnSprite{"button/grey", "button/green", "button/gold"};  // open, complete, claimed

  const char* TypeName() const override { return "RewardBar"; }

  // Fills the bar; its collect button then collects task `RewardIndex` for the amount shown.
  void SetRewardTask(const std::string& TaskName, std::int64_t RewardAmount, const std::string& ProgressText,
                     float Fillamount, std::int32_t barStatus, int RewardIndex);
  void PlaySound();
  // The amount the bar shows ("$" and digits), 0 once it reads "Claimed".
  std::int64_t ShownAmount() const;
};

}  // namespace home
