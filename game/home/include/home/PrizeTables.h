// The hub's free-coin prize tables, one row per band of player levels: the timed bonus reel,
// the spin wheel's twelve segments and the mystery gift. All three are chosen by the level as
// last saved in the preference store, so a level gained in this run counts after a save.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace home {

// One band of levels and what each feature pays within it.
struct PrizeTier {
  std::int32_t maxLevel;                   // the band holds levels up to this one
  std::array<std::int64_t, 9> bonus;       // reel entries; a prize is an entry times kBonusEntryCoins
  std::array<std::int64_t, 12> wheel;      // coins of segment 0..11
  std::array<std::int64_t, 6> mystery;     // coins, one drawn uniformly per collection
};

class PrizeTables {
 public:
  static constexpr std::int64_t kBonusEntryCoins = 200;

  // The level saved under "_level" (text read as a 32-bit integer; 1 when absent or unreadable).
  static std::int32_t StoredLevel();
  static const PrizeTier& TierFor(std::int32_t level);
  static std::span<const std::int64_t> BonusEntries(std::int32_t level) { return TierFor(level).bonus; }
  static std::span<const std::int64_t> WheelPrizes(std::int32_t level) { return TierFor(level).wheel; }
  static std::span<const std::int64_t> MysteryPrizes(std::int32_t level) { return TierFor(level).mystery; }
};

}  // namespace home
