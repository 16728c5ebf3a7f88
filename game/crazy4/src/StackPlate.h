// The layout's tournament plate (`LayoutKit::AddTournamentPlate`) on the table and in the lobby:
// shown with the stack while the tournament mode is on, in the balance's amount format.
#pragma once

#include <cstdint>

#include "engine/GameObject.h"

namespace crazy4 {

// Shows `plate` with `stack` ("$--" while the stack is not known, below 0), or hides it.
void ShowStackPlate(engine::GameObject* plate, bool shown, std::int64_t stack);

}  // namespace crazy4
