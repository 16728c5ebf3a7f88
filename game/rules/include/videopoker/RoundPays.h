// What a named hand credits at a stake, the stake returned with a win: the one sum the machine
// pays and the round verifier checks.
#pragma once

#include <cstdint>

#include "videopoker/GameType.h"
#include "videopoker/WinningHand.h"

namespace videopoker {

// The pay table's value of a hand on a five-card machine (0 on Three Way Action).
std::int64_t FiveCardTableValue(GameType game, WinningHand hand, std::int64_t bet, std::int32_t multiplier);
// A five-card machine's round: table value plus bet × multiplier, or 0.
std::int64_t FiveCardCredit(GameType game, WinningHand hand, std::int64_t bet, std::int32_t multiplier);
// Three Way Action stage `stage` (1 deal, 2 draw, 3 Draw Blue): table value plus the bet, or 0.
std::int64_t ThreeWayStageCredit(WinningHand hand, std::int64_t bet, std::int32_t stage);

}  // namespace videopoker
