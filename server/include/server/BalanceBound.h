// How fast a synced balance can grow by play: the largest credit of one round, at the largest
// stake, for every round the player's counters say was played since the sync before, and one
// round more for the starting balance and the hub's prizes. A sync that grew by more is marked
// for the operator; the arithmetic runs inside the sync's own statement.
#pragma once

#include <cstdint>

namespace server {

// The largest stake a machine deals at (the highest table of the machines' stake steps).
inline constexpr int64_t kLargestMachineStake = 1'000'000'000;

// The most one round pays back, stake included: the highest of the four machines at their largest
// stake and multiplier and of the top card table with every bet at its largest.
int64_t LargestRoundPay();
// Rounds since the last sync from which on nothing is marked: the bound no longer fits 64 bits.
int64_t UnboundedRounds();
// The bound for `rounds` played since the sync before; 0 when it does not fit (see UnboundedRounds).
int64_t GrowthBound(int64_t rounds);

}  // namespace server
