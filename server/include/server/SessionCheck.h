// The rules a synced session keeps in the fields that other clients read back: the public row
// on every leaderboard and other-player answer, and the profile copy a signed-in device
// restores. Each field is empty (the game's "nothing") or holds what the game itself writes
// there: counts, the level, an avatar index, task numbers, the bonus time, and the reward and
// statistics records as JSON texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/UserSession.h"

namespace server {

// Levels take at least 27 machine rounds each past level 25; no player plays 27 million.
inline constexpr int64_t kMaxLevel = 1'000'000;
// -2 the account's picture, -1 none, 0 to 4 the game's own pictures.
inline constexpr int64_t kMinAvatar = -2;
inline constexpr int64_t kMaxAvatar = 4;

// nullopt when every field keeps its rule; else a sentence naming the first field that does
// not, for the 400 answer.
std::optional<std::string> SessionFieldProblem(const online::UserSession& session);

}  // namespace server
