// The vpcoach command line:
//   vpcoach GAME MULTIPLIER C1 C2 C3 C4 C5   the 32 holds, best first, "CARDS VALUE" per line
//   vpcoach --return GAME MULTIPLIER         "return R", the best play over every deal
// GAME is jacks, deuces, ddb or twa (multiplier 1); cards are written like TS.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace vpcoach {

// The exit status: 0, or 2 after a usage message on err.
int RunCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace vpcoach
