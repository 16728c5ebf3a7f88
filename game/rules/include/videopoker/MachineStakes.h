// The machines' stakes: the table stakes the machine lobby offers and the step by which each
// table's per-hand stake is raised and lowered (from one step up to the table stake).
#pragma once

#include <array>
#include <cstdint>

namespace videopoker {

inline constexpr std::array<std::int32_t, 6> kMachineTableStakes{1000, 10000, 100000, 1000000, 10000000, 100000000};

// The step of a table stake (a tenth of it, for 1000 up to 1000000000); 0 for any other.
std::int64_t TableStakeIncrement(std::int64_t tableStake);
// Whether some table of the lobby offers `stake` per hand: a whole number of its steps, from one
// step up to the table stake.
bool MachineStakeOffered(std::int64_t stake);

}  // namespace videopoker
