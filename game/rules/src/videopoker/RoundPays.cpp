// The machines' credits from their pay functions.
#include "videopoker/RoundPays.h"

#include "core/Coins.h"
#include "videopoker/PayFunctions.h"

namespace videopoker {

// Picks the pay function for a five-card machine; the two credit functions then add the stake to a
// winning value. Any other game is worth 0 here, and Three Way Action is credited stage by stage
// through ThreeWayStageCredit.
std::int64_t FiveCardTableValue(GameType game, WinningHand hand, std::int64_t bet, std::int32_t multiplier) {
  switch (game) {
    case GameType::DeuceWild:
      return DeuceWildPayout::Payout(hand, bet, multiplier);
    case GameType::JacksOrBetter:
      return JacksOrBetterPayout::Payout(hand, bet, multiplier);
    case GameType::DoubleDoubleBonus:
      return DoubleDoubleBonusPayout::Payout(hand, bet, multiplier);
    default:
      return 0;
  }
}

std::int64_t FiveCardCredit(GameType game, WinningHand hand, std::int64_t bet, std::int32_t multiplier) {
  const std::int64_t value = FiveCardTableValue(game, hand, bet, multiplier);
  // A win also returns the whole stake: bet 100 at multiplier 2 with a base factor of 1 is worth
  // 400, and 200 is added for a credit of 600. A value of 0 returns nothing.
  return value != 0 ? core::coins::Add(value, core::coins::Multiply(bet, multiplier)) : 0;
}

std::int64_t ThreeWayStageCredit(WinningHand hand, std::int64_t bet, std::int32_t stage) {
  const std::int64_t value = ThreeWayActionPayout::Payout(hand, bet, 1, stage);
  return value != 0 ? core::coins::Add(value, bet) : 0;
}

}  // namespace videopoker
