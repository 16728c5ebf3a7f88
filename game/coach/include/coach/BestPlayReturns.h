// Each machine's return under the best play at each multiplier, kept as data for the screens
// (computing one takes about a second on two cores). These are vpcoach --return's figures; a
// test recomputes every one, so a change of rules or pay tables cannot leave them stale.
#pragma once

#include <array>
#include <optional>

#include "videopoker/GameType.h"

namespace coach {

struct BestPlayReturn {
  videopoker::GameType game;
  int multiplier;
  double value;  // per unit of the round's total bet, the stake returned with a win included
};

inline constexpr std::array<BestPlayReturn, 16> kBestPlayReturns{{
    {videopoker::GameType::JacksOrBetter, 1, 1.441096},
    {videopoker::GameType::JacksOrBetter, 2, 2.423620},
    {videopoker::GameType::JacksOrBetter, 3, 3.406709},
    {videopoker::GameType::JacksOrBetter, 4, 4.390019},
    {videopoker::GameType::JacksOrBetter, 5, 5.432164},
    {videopoker::GameType::DeuceWild, 1, 1.217702},
    {videopoker::GameType::DeuceWild, 2, 1.980395},
    {videopoker::GameType::DeuceWild, 3, 2.743791},
    {videopoker::GameType::DeuceWild, 4, 3.507359},
    {videopoker::GameType::DeuceWild, 5, 4.328535},
    {videopoker::GameType::DoubleDoubleBonus, 1, 1.433798},
    {videopoker::GameType::DoubleDoubleBonus, 2, 2.409377},
    {videopoker::GameType::DoubleDoubleBonus, 3, 3.385570},
    {videopoker::GameType::DoubleDoubleBonus, 4, 4.362544},
    {videopoker::GameType::DoubleDoubleBonus, 5, 5.398629},
    {videopoker::GameType::ThreeWaysAction, 1, 4.011972},
}};

// The figure for a machine and multiplier; nullopt for a multiplier the machine does not play.
constexpr std::optional<double> BestPlayReturnOf(videopoker::GameType game, int multiplier) {
  for (const BestPlayReturn& entry : kBestPlayReturns) {
    if (entry.game == game && entry.multiplier == multiplier) return entry.value;
  }
  return std::nullopt;
}

}  // namespace coach
