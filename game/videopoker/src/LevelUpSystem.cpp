// Level progress by stake band: counting hands, the band percentages and the level-up.
#include "videopoker/LevelUpSystem.h"

#include <algorithm>

#include "core/LocalPlayer.h"

namespace videopoker {

using core::LocalPlayer;

namespace {
// Turns played hands into progress towards the next level. Stakes fall into three bands, each with
// its own hand count and percentage, and higher bands need fewer hands. For each hand the caller
// gets the band, asks TotalGames for the requirement, counts the hand and passes both numbers to
// TotalPercentage. Counts and percentages are mirrored in the local player, from which InitData
// restores them.
constexpr std::int64_t kLevelCap = 25;  // levels above this need no more hands than level 25
}

void LevelUpSystem::Awake() {
  Base_XP = 100;
  XP_Multiplier = 10;
  XP_gain_base_Normal = 10;
  XP_gain_base_Mid = 12;
  XP_gain_base_High = 13;
  // InitData has to come first because the requirements depend on the level it loads.
  InitData();
  RecomputeRequirements();
}

std::int32_t LevelUpSystem::LevelHandIndexCalculation(std::int64_t betAmount, std::int64_t maxBetAmount) {
  // The maximum is tested first so that it always lands in band 3. With a maximum of 100, a bet of
  // 49 is band 1 and bets from 50 to 99 are band 2.
  if (betAmount == maxBetAmount) return 3;
  if (betAmount < maxBetAmount / 2) return 1;
  return 2;
}

void LevelUpSystem::RecomputeRequirements() {
  // Level 5 needs 100 + 10 x 5 = 150 points, which integer division turns into 15 normal, 12 mid
  // or 11 high hands. From level 25 on it stays at 350 points, or 35, 29 and 26 hands.
  XP_Required_For_Next_Level = Base_XP + XP_Multiplier * static_cast<std::int32_t>(std::min(level, kLevelCap));
  TotalNormalHand = XP_Required_For_Next_Level / XP_gain_base_Normal;
  TotalMidHand = XP_Required_For_Next_Level / XP_gain_base_Mid;
  TotalMaxhand = XP_Required_For_Next_Level / XP_gain_base_High;
}

std::int32_t LevelUpSystem::TotalGames(std::int32_t index) {
  // The level field can be set from outside, as CurrentGameSetup does on a level-up, so the
  // requirements are worked out afresh before use.
  RecomputeRequirements();
  if (index == 3) return TotalMaxhand;
  if (index == 2) return TotalMidHand;
  return TotalNormalHand;
}

std::int32_t LevelUpSystem::IncreamentGameplayCount(std::int32_t index) {
  switch (index) {
    case 1:
      LocalPlayer::Get().CountOfplayedGamesHand1 = ++playedGamesCount1;
      return playedGamesCount1;
    case 2:
      LocalPlayer::Get().CountOfplayedGamesHand2 = ++playedGamesCount2;
      return playedGamesCount2;
    case 3:
      LocalPlayer::Get().CountOfplayedGamesHand3 = ++playedGamesCount3;
      return playedGamesCount3;
    default:
      return 0;
  }
}

std::int32_t LevelUpSystem::TotalPercentage(std::int32_t playedGames, std::int32_t TotalHands, std::int32_t index) {
  // 3 hands of 12 give 25 percent. A requirement of 0 counts as fulfilled, which also avoids
  // dividing by zero.
  const float percentage =
      TotalHands > 0 ? static_cast<float>(playedGames) / static_cast<float>(TotalHands) * 100.f : 100.f;
  switch (index) {
    case 1:
      percentage1 = percentage;
      // The profile keeps whole percents, so 33.3 is stored as 33; the exact value returns once
      // the band is next worked out from its count.
      LocalPlayer::Get().Percentage1 = static_cast<std::int32_t>(percentage1);
      break;
    case 2:
      percentage2 = percentage;
      LocalPlayer::Get().Percentage2 = static_cast<std::int32_t>(percentage2);
      break;
    case 3:
      percentage3 = percentage;
      LocalPlayer::Get().Percentage3 = static_cast<std::int32_t>(percentage3);
      break;
    default:
      break;
  }
  // The bands add up, so a level can be reached with mixed stakes: 50 + 25 + 30 would be 105 and
  // is capped at 100.
  totalPercentage = std::min(100.f, percentage1 + percentage2 + percentage3);
  LocalPlayer::Get().TotalPercentage = static_cast<std::int32_t>(totalPercentage);
  return static_cast<std::int32_t>(totalPercentage);
}

void LevelUpSystem::ResetCalculation() {
  playedGamesCount1 = playedGamesCount2 = playedGamesCount3 = 0;
  percentage1 = percentage2 = percentage3 = totalPercentage = 0;
  LocalPlayer::Get().ResetLevelCounts();
  // The level must already be the new one here, or the requirements would still be those of the
  // level just finished.
  RecomputeRequirements();
}

void LevelUpSystem::InitData() {
  level = LocalPlayer::Get().level;
  playedGamesCount1 = LocalPlayer::Get().CountOfplayedGamesHand1;
  playedGamesCount2 = LocalPlayer::Get().CountOfplayedGamesHand2;
  playedGamesCount3 = LocalPlayer::Get().CountOfplayedGamesHand3;
  percentage1 = static_cast<float>(LocalPlayer::Get().Percentage1.get());
  percentage2 = static_cast<float>(LocalPlayer::Get().Percentage2.get());
  percentage3 = static_cast<float>(LocalPlayer::Get().Percentage3.get());
  totalPercentage = static_cast<float>(LocalPlayer::Get().TotalPercentage.get());
}

}  // namespace videopoker
