// Level progress of the machine: hands played since the last level-up, counted in three stake
// bands (below half the table maximum, up to it, at it). Each band fills on its own and the
// level completes when the three band percentages add up to 100. The counts and percentages are
// mirrored into the profile, so progress survives leaving the machine.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

namespace videopoker {

class LevelUpSystem : public engine::BehaviourOf<LevelUpSystem> {
 public:
  const char* TypeName() const override { return "LevelUpSystem"; }

  std::int32_t Base_XP = 0;
  std::int32_t XP_Multiplier = 0;
  std::int32_t XP_gain_base_Normal = 0;
  std::int32_t XP_gain_base_Mid = 0;
  std::int32_t XP_gain_base_High = 0;

  std::int64_t level = 0;
  std::int32_t XP_Required_For_Next_Level = 0;
  std::int32_t TotalNormalHand = 0, TotalMidHand = 0, TotalMaxhand = 0;
  std::int32_t playedGamesCount1 = 0, playedGamesCount2 = 0, playedGamesCount3 = 0;
  float percentage1 = 0, percentage2 = 0, percentage3 = 0;
  float totalPercentage = 0;

  // Sets the constants and loads the progress from the profile.
  void Awake() override;

  // 3 at the table maximum, 1 below half of it (integer division), otherwise 2.
  static std::int32_t LevelHandIndexCalculation(std::int64_t betAmount, std::int64_t maxBetAmount);
  // Hands needed in a band at the current level (3 top, 2 middle, anything else low).
  std::int32_t TotalGames(std::int32_t index);
  // One more hand in band 1, 2 or 3; the new count, also written to the profile.
  std::int32_t IncreamentGameplayCount(std::int32_t index);
  // The band's percentage and the capped total, written to the profile; the total, truncated.
  std::int32_t TotalPercentage(std::int32_t playedGames, std::int32_t TotalHands, std::int32_t index);
  // Back to zero progress for the current level.
  void ResetCalculation();
  void InitData();

 private:
  void RecomputeRequirements();
};

}  // namespace videopoker
