// The reward-task holder: twelve open-ended tasks (reach a level, bet a total, unlock or play
// tables, first hands, weekly rank, sign-in, mystery boxes, bonuses), each with a target, a
// status and a coin reward, plus the lifetime play statistics. Collecting a task and setting
// it up again moves its target up its ladder. The records are the profile's, kept there as JSON.
//
// The mystery-box and bonus tasks count claims in RewardData (MysteryCount, BonusCount: the
// hub adds one per claim); the profile's counters of the same names hold the claims already
// rewarded, advanced to the collected target when the task is set up again.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/LocalPlayer.h"
#include "core/RewardRecords.h"
#include "engine/Behaviour.h"

namespace core {

class GameRewards : public engine::BehaviourOf<GameRewards> {
 public:
  static inline GameRewards* instance = nullptr;
  // The live profile's reward records (LocalPlayer::rewardRecords).
  static inline RewardData& RewardsTaskVariable = LocalPlayer::Get().rewardRecords.RewardsTaskVariable;
  static inline RewardStatus& RewardStatusEnum = LocalPlayer::Get().rewardRecords.RewardStatusEnum;
  static inline RewardPreviousTask& Rewardprevious = LocalPlayer::Get().rewardRecords.Rewardprevious;
  static inline PlayerStatistics& playerStats = LocalPlayer::Get().rewardRecords.playerStats;

  std::map<int, std::string> RewardsTask;   // task key -> label, filled by SetRewards
  std::map<int, std::int64_t> RewardValues; // task key -> reward in coins
  std::vector<int> CompletedRewads;         // keys found complete by the last check

  static constexpr int kTaskCount = 12;
  static constexpr std::int64_t kTaskReward = 10000;
  static constexpr std::array<std::int64_t, 13> kBetLadder = {
      0, 1000000, 200000, 500000, 1000000, 2000000, 5000000, 10000000, 200000000, 500000000, 1000000000,
      2000000000, 5000000000};
  static constexpr std::array<std::int64_t, 9> kRankLadder = {50, 25, 20, 15, 10, 5, 3, 2, 1};

  const char* TypeName() const override { return "GameRewards"; }
  void Awake() override;
  void OnApplicationQuit() override { SaveRewardData(); }
  void OnDestroy() override;

  // Fresh records, then each overwritten from its profile text; an unreadable text is logged.
  void GetRewardData();
  // The records as JSON into the profile, then the whole profile saved.
  void SaveRewardData();
  // Recomputes every task's label, target and reward.
  const std::map<int, std::string>& SetRewards();
  // Marks tasks whose condition holds as complete (collected ones stay collected) and asks
  // for a fresh rank; answers the keys found complete.
  const std::vector<int>& CheckforRewardStatus();
  // Some task is complete, or would be found so by the next check; unlike the check it asks
  // the server nothing.
  bool AnyCollectable() { return CollectableCount() > 0; }
  // How many tasks are complete (or would be found so) and wait to be collected.
  int CollectableCount();
  // Takes the rank of GameVar::PlayerData into the task counters (0 means unranked).
  static void OnRankingReady();
  // `basevalue` grown `rewardcount` times (one fewer unless `dontdecrease`) by
  // `percentincrement` percent, each step truncated.
  static std::int64_t GetIncrementValue(std::int64_t basevalue, std::int32_t percentincrement,
                                        std::int32_t rewardcount, bool dontdecrease);

 private:
  bool ConditionHolds(int key) const;
};

}  // namespace core
