// Collecting the mystery gift saves the prize and the timer in the same write, so closing the
// game right after never loses the one or repeats the other.
#include "home/MysteryGift.h"

#include <chrono>

#include "core/CommonExtensions.h"
#include "core/DateTimeText.h"
#include "core/GameRewards.h"
#include "core/LocalPlayer.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "home/PrizeTables.h"
#include "home/Saving.h"

namespace home {
namespace {

using namespace std::chrono;

engine::WallTime AfterHours(engine::WallTime time, double hours) {
  return time + duration_cast<system_clock::duration>(duration<double, std::ratio<3600>>(hours));
}

}  // namespace

engine::WallTime MysteryGift::DueTime() {
  const engine::WallTime base = core::LocalPlayer::Get().MystryTime;
  auto stored = core::DateTimeText::Parse(engine::PlayerPrefs::GetString(kDueKey));
  // A moment outside the drawing range belongs to another base time (a claim, a restored profile).
  // Stored texts keep whole seconds, hence the second's slack at each end.
  if (stored && *stored >= AfterHours(base, kMinHours) - 1s && *stored <= AfterHours(base, kMaxHours) + 1s)
    return *stored;
  const float hours = engine::Random::Range(static_cast<float>(kMinHours), static_cast<float>(kMaxHours));
  const engine::WallTime due = floor<seconds>(AfterHours(base, hours));  // as the store keeps it
  engine::PlayerPrefs::SetString(kDueKey, core::DateTimeText::Format(due));
  engine::PlayerPrefs::Save();
  return due;
}

bool MysteryGift::Available() { return DueTime() < engine::Time::Now(); }

std::int64_t MysteryGift::Collect() {
  auto prizes = PrizeTables::MysteryPrizes(PrizeTables::StoredLevel());
  std::int64_t prize = core::CommonExtensions::GetRandomSample(prizes);
  core::LocalPlayer::Get().balance += prize;
  core::LocalPlayer::Get().MystryTime = engine::Time::Now();
  core::GameRewards::RewardsTaskVariable.MysteryCount += 1;
  engine::PlayerPrefs::DeleteKey(kDueKey);
  SaveProfileNow();
  return prize;
}

}  // namespace home
