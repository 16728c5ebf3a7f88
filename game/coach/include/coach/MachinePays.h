// What one final hand returns on a machine, in units of the per-hand stake (betAmount): the pay
// function's table value plus the stake given back, or 0 for a loss, as the payout credits it.
#pragma once

#include <array>
#include <cstdint>

#include "videopoker/GameType.h"
#include "videopoker/WinningHand.h"

namespace coach {

struct HandPays {
  std::array<std::int64_t, videopoker::kWinningHandCount> credited{};  // by WinningHand value
  std::int64_t totalBet = 1;  // the round's bet, in the same unit

  std::int64_t Of(videopoker::WinningHand hand) const { return credited[static_cast<std::size_t>(hand)]; }
};

// A five-card machine at a multiplier 1..5.
HandPays FiveCardPays(videopoker::GameType game, int multiplier);
// A Three Way Action stage: 1 deal, 2 draw, 3 Draw Blue (the machine plays multiplier 1).
HandPays ThreeWayStagePays(int stage);

}  // namespace coach
