// The mystery gift: when it becomes available (its base time plus a delay drawn once per base
// time and kept in the store, so the button never flips back before a claim), and its
// collection: a coin prize drawn from the level's mystery table, paid and saved together with
// the new base time, and counted toward the mystery-box reward task.
#pragma once

#include <cstdint>

#include "engine/Clock.h"

namespace home {

class MysteryGift {
 public:
  static constexpr const char* kDueKey = "MystryGiftDue";
  static constexpr double kMinHours = 4, kMaxHours = 13;

  MysteryGift() = delete;
  // When the gift becomes available. The delay is drawn on the first call for the current
  // base time (or when the stored moment does not belong to it) and stored at once.
  static engine::WallTime DueTime();
  // Available now; once true it stays true until the gift is collected.
  static bool Available();
  // Pays one gift: the prize is added to the balance, the timer restarts from now, the task
  // counter grows by one, and the reward records and the profile are saved at once.
  static std::int64_t Collect();
};

}  // namespace home
