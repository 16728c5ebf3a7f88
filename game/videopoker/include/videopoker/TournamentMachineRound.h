// What a machine needs to play a tournament round through the desk: the start's request for its
// game and stake, the cards the server drew in the order the machine draws them, the lobby table
// a stake is played at, and how the machine's own naming and paying of the round differs from
// the server's (the server's is what counts; a difference is logged).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/TournamentRound.h"
#include "rules/RoundRecord.h"
#include "videopoker/GameType.h"
#include "videopoker/WinningHand.h"

namespace videopoker {

class TournamentMachineRound {
 public:
  TournamentMachineRound() = delete;

  // True while the tournament mode is on and a desk is installed: every deal goes through it.
  static bool Playing();
  static online::TournamentRoundRequest RequestOf(GameType game, std::int64_t stake, std::int32_t multiplier);
  // The replacements of a closed round in draw order (the final five's unheld slots, left to
  // right), then Three Way Action's two Draw Blue cards.
  static std::vector<std::string> DrawnCodes(const online::TournamentRoundAnswer& closed);
  // The smallest lobby table that offers `stake` per hand; 0 when none does.
  static std::int64_t TableFor(std::int64_t stake);
  // Each way the machine's record of the round differs from the server's closed round: a stage's
  // hand or pay, or the win; empty when they agree.
  static std::vector<std::string> Differences(const rules::RoundRecord& local, const online::TournamentRoundAnswer& closed);
};

}  // namespace videopoker
