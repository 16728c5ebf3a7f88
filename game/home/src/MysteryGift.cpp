// Collecting the mystery gift saves the prize and the timer in the same write, so closing the
// game right after never loses the one or repeats the other.
#include "home/MysteryGift.h"

#include "core/CommonExtensions.h"
#include "core/GameRewards.h"
#include "core/LocalPlayer.h"
#include "engine/Time.h"
#include "home/PrizeTables.h"
#include "home/Saving.h"

namespace home {

std::int64_t MysteryGift::Collect() {
  auto prizes = PrizeTables::MysteryPrizes(PrizeTables::StoredLevel());
  std::int64_t prize = core::CommonExtensions::GetRandomSample(prizes);
  core::LocalPlayer::balance += prize;
  core::LocalPlayer::MystryTime = engine::Time::Now();
  core::GameRewards::RewardsTaskVariable.MysteryCount += 1;
  SaveProfileNow();
  return prize;
}

}  // namespace home
