// The pay factors of the four machines, as data.
#include "videopoker/PayTables.h"

namespace videopoker::paytables {

// Finds a hand's factor by scanning a pay table for the first matching row. A multiplier or
// iteration out of range, or a hand without a row, gives 0.
std::int64_t FiveCardFactor(std::span<const PayTableEntry> table, WinningHand hand, int betMultiplier) {
  if (betMultiplier < kMinMultiplier || betMultiplier > kMaxMultiplier) return 0;
  for (const PayTableEntry& entry : table) {
    if (entry.hand != hand) continue;
    if (hand == WinningHand::RoyalFlush && betMultiplier == kMaxMultiplier) return kRoyalFlushAtMaxMultiplier;
    // The multiplier counts twice: a base factor of 4 at multiplier 3 gives 4 * 3 * 3 = 36.
    return entry.baseFactor * betMultiplier * betMultiplier;
  }
  return 0;
}

std::int64_t StageFactor(WinningHand hand, int iteration) {
  if (iteration < 1 || iteration > 3) return 0;
  for (const StagePayTableEntry& entry : kThreeWayAction) {
    // Iterations count from 1, the array from 0.
    if (entry.hand == hand) return entry.stageFactors[iteration - 1];
  }
  return 0;
}

}  // namespace videopoker::paytables
