// The reward-task panel: one bar per task with its progress, and collecting a complete task's
// reward, which moves the task on to its next target.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/RewardRecords.h"
#include "engine/Behaviour.h"
#include "engine/Text.h"

namespace home {

class HomeSceneRewards : public engine::BehaviourOf<HomeSceneRewards> {
 public:
  engine::GameObject* panel = nullptr;
  engine::GameObject* RewardPrefab = nullptr;
  engine::GameObject* rewardContainer = nullptr;
  engine::Text* Balance = nullptr;
  bool isActive = false;
  std::vector<std::int32_t> AllrewardStatus;
  std::map<int, std::string> TaskToset;

  const char* TypeName() const override { return "HomeSceneRewards"; }
  void Awake() override;

  void InitilizerewardData();
  void Display();
  void Hide();
  void showReward();
  void GetallRewardStatus();
  void SetAllrewardStatus();
  // The progress text and the fill fraction (as text) of task key `index`.
  static std::pair<std::string, std::string> GetProgressText(int index);
  void onRewardsCollectClick(int rewardsIndex, std::int64_t rewardamount);

 private:
  void RebuildBars();
  bool initialized_ = false;
};

}  // namespace home
