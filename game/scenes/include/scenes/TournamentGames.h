// Where the tournament mode takes the player: the game of a round the server left open, and the
// games the mode's choice offers.
#pragma once

#include "records/TournamentRound.h"

namespace scenes {

// The machine (through its game choice, at the round's table) or the table of `open`.
void OpenTournamentRoundGame(const online::TournamentRoundAnswer& open);
// The four machines' choice scene.
void OpenTournamentMachines();
// The table lobby over the hub, the rank panel closed.
void OpenTournamentTables();

}  // namespace scenes
