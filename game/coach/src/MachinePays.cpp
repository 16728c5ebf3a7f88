// What one final hand returns on a machine, in units of the per-hand stake.
#include "coach/MachinePays.h"

#include "videopoker/PayFunctions.h"

namespace coach {

using videopoker::GameType;
using videopoker::WinningHand;

namespace {

// Asks the payout tables for the value of each possible winning hand and stores what the player
// gets back, stake included, in a HandPays. The five-card games go through TableValue, while the
// three-way game is priced by stage in ThreeWayStagePays and so yields 0 here.
std::int64_t TableValue(GameType game, WinningHand hand, int multiplier) {
  switch (game) {
    case GameType::JacksOrBetter:
      return videopoker::JacksOrBetterPayout::Payout(hand, 1, multiplier);
    case GameType::DeuceWild:
      return videopoker::DeuceWildPayout::Payout(hand, 1, multiplier);
    case GameType::DoubleDoubleBonus:
      return videopoker::DoubleDoubleBonusPayout::Payout(hand, 1, multiplier);
    case GameType::ThreeWaysAction:
      return 0;
  }
  return 0;
}

}  // namespace

HandPays FiveCardPays(GameType game, int multiplier) {
  HandPays pays;
  pays.totalBet = multiplier;
  for (int hand = 0; hand < videopoker::kWinningHandCount; ++hand) {
    const std::int64_t value = TableValue(game, static_cast<WinningHand>(hand), multiplier);
    // A winning hand also gets its stake back: a value of 25 at multiplier 5 is credited as 30. A
    // value of 0 stays 0, as the stake is lost.
    pays.credited[static_cast<std::size_t>(hand)] = value > 0 ? value + multiplier : 0;
  }
  return pays;
}

// The stake is one unit here, so a win adds 1. Only the credits are filled in; totalBet is left as
// HandPays initialises it.
HandPays ThreeWayStagePays(int stage) {
  HandPays pays;
  for (int hand = 0; hand < videopoker::kWinningHandCount; ++hand) {
    const std::int64_t value = videopoker::ThreeWayActionPayout::Payout(static_cast<WinningHand>(hand), 1, 1, stage);
    pays.credited[static_cast<std::size_t>(hand)] = value > 0 ? value + 1 : 0;
  }
  return pays;
}

}  // namespace coach
