// The mystery gift's collection: a coin prize drawn from the level's mystery table, paid and
// saved together with the new base time, and counted toward the mystery-box reward task.
#pragma once

#include <cstdint>

namespace home {

class MysteryGift {
 public:
  MysteryGift() = delete;
  // Pays one gift: the prize is added to the balance, the timer restarts from now, the task
  // counter grows by one, and the reward records and the profile are saved at once.
  static std::int64_t Collect();
};

}  // namespace home
