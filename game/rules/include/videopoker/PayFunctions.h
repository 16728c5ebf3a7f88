// The machines' pay functions: the table value in coins of a named hand for a stake. Stateless;
// an unexpected hand, multiplier or stage pays 0, which the payout treats as a loss.
#pragma once

#include <cstdint>

#include "videopoker/WinningHand.h"

namespace videopoker {

class JacksOrBetterPayout {
 public:
  static std::int64_t Payout(WinningHand winningHand, std::int64_t betAmount, std::int32_t betMultiplier);
};

class DeuceWildPayout {
 public:
  static std::int64_t Payout(WinningHand winningHand, std::int64_t betAmount, std::int32_t betMultiplier);
};

class DoubleDoubleBonusPayout {
 public:
  static std::int64_t Payout(WinningHand winningHand, std::int64_t betAmount, std::int32_t betMultiplier);
};

// factor x betAmount x betMultiplier; the machine always passes multiplier 1.
class ThreeWayActionPayout {
 public:
  static std::int64_t Payout(WinningHand winningHand, std::int64_t betAmount, std::int32_t betMultiplier,
                             std::int32_t iteration);
};

}  // namespace videopoker
