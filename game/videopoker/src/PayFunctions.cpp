// The table value in coins of a named hand for a stake; anything unexpected pays 0.
#include "videopoker/PayFunctions.h"

#include <limits>

#include "videopoker/PayTables.h"

namespace videopoker {

namespace {

// Coins are 64-bit and never wrap: a product beyond the range saturates.
std::int64_t CheckedProduct(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  // The builtin returns true when the exact product does not fit, and in that case product is not
  // used.
  if (__builtin_mul_overflow(a, b, &product)) {
    // Factors of different sign overflow towards the minimum, factors of the same sign towards the
    // maximum.
    return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  }
  return product;
}

}  // namespace

std::int64_t JacksOrBetterPayout::Payout(WinningHand winningHand, std::int64_t betAmount, std::int32_t betMultiplier) {
  // The multiplier goes into the table lookup and is not multiplied in here, so a table can pay a
  // hand more than proportionally at some multiplier. Multiplying by it again would count it
  // twice.
  return CheckedProduct(paytables::FiveCardFactor(paytables::kJacksOrBetter, winningHand, betMultiplier), betAmount);
}

std::int64_t DeuceWildPayout::Payout(WinningHand winningHand, std::int64_t betAmount, std::int32_t betMultiplier) {
  return CheckedProduct(paytables::FiveCardFactor(paytables::kDeucesWild, winningHand, betMultiplier), betAmount);
}

std::int64_t DoubleDoubleBonusPayout::Payout(WinningHand winningHand, std::int64_t betAmount,
                                             std::int32_t betMultiplier) {
  return CheckedProduct(paytables::FiveCardFactor(paytables::kDoubleDoubleBonus, winningHand, betMultiplier),
                        betAmount);
}

std::int64_t ThreeWayActionPayout::Payout(WinningHand winningHand, std::int64_t betAmount, std::int32_t betMultiplier,
                                          std::int32_t iteration) {
  // The stage factor does not include the multiplier, so it is applied here: factor 4, bet 20 and
  // multiplier 3 give 4 x 20 = 80, then 240. Each step saturates by itself.
  return CheckedProduct(CheckedProduct(paytables::StageFactor(winningHand, iteration), betAmount), betMultiplier);
}

}  // namespace videopoker
