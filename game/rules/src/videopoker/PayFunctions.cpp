// The table value in coins of a named hand for a stake; anything unexpected pays 0.
#include "videopoker/PayFunctions.h"

#include "core/Coins.h"
#include "videopoker/PayTables.h"

namespace videopoker {

// Multiplies a pay factor by the bet to get a hand's value in coins. The five-card machines differ
// only in the table they pass to FiveCardFactor, which has already worked the multiplier into its
// result, so it must not be applied again here. Three Way Action takes its factor from
// StageFactor, which knows nothing of multipliers.
std::int64_t JacksOrBetterPayout::Payout(WinningHand winningHand, std::int64_t betAmount, std::int32_t betMultiplier) {
  return core::coins::Multiply(paytables::FiveCardFactor(paytables::kJacksOrBetter, winningHand, betMultiplier), betAmount);
}

std::int64_t DeuceWildPayout::Payout(WinningHand winningHand, std::int64_t betAmount, std::int32_t betMultiplier) {
  return core::coins::Multiply(paytables::FiveCardFactor(paytables::kDeucesWild, winningHand, betMultiplier), betAmount);
}

std::int64_t DoubleDoubleBonusPayout::Payout(WinningHand winningHand, std::int64_t betAmount,
                                             std::int32_t betMultiplier) {
  return core::coins::Multiply(paytables::FiveCardFactor(paytables::kDoubleDoubleBonus, winningHand, betMultiplier),
                        betAmount);
}

std::int64_t ThreeWayActionPayout::Payout(WinningHand winningHand, std::int64_t betAmount, std::int32_t betMultiplier,
                                          std::int32_t iteration) {
  // The multiplier comes in once, as a plain product, and unlike the five-card path it is not
  // checked against a range here.
  return core::coins::Multiply(core::coins::Multiply(paytables::StageFactor(winningHand, iteration), betAmount), betMultiplier);
}

}  // namespace videopoker
