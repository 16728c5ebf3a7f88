// Asking the tournament desk until the game server answers. A request without an answer (the
// connection dropped, the server is down) is sent again every few seconds; the caller is told
// while it waits, so the round's controls wait and the screen says so. The texts the mode shows
// for these cases live here, one copy for the machines, the table and the tab.
#pragma once

#include <functional>

#include "core/TournamentDesk.h"
#include "engine/Routine.h"

namespace core {

inline constexpr const char* kTournamentNeedsServer =
    "The tournament needs the game server. Connect to the internet and try again.";
inline constexpr const char* kTournamentWaiting = "Waiting for the game server...";
inline constexpr float kTournamentResendSeconds = 3;

// One request to the desk, filling the reply it is given.
using TournamentCall = std::function<engine::Routine(TournamentReply* reply)>;

// Sends `call` until the server answers (a record or a refusal), which ends up in `reply`.
// `waiting(true)` follows the first attempt without an answer, `waiting(false)` the answer.
engine::Routine AskUntilAnswered(TournamentCall call, TournamentReply* reply, std::function<void(bool)> waiting);

}  // namespace core
