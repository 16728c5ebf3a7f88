// Bringing the game's history up to date with the tournament rounds the server closed: rounds
// whose answer never reached this device (the game was killed, the server finished a round after
// a day, another device of the same account played them) are added to it, each once, and the
// seeds revealed since reach the rounds dealt under them.
#pragma once

#include <vector>

#include "core/RoundHistory.h"
#include "records/TournamentRound.h"

namespace core {

// Adds the closed rounds of `newestFirst` (the server's history answer, or one round's answer)
// that `history` does not hold, oldest first so the history stays in the order played, each at
// its closed time in local time, and keeps each round's revealed server seed (one that does not
// hash to its commitment is not kept). The number added.
int CatchUpTournamentRounds(RoundHistory& history, const std::vector<online::TournamentRoundAnswer>& newestFirst);

}  // namespace core
