// How a stored player reads on the wire: the public row (leaderboard and other-player answers)
// and the profile copy of the registration and sign-in answers.
#pragma once

#include <string>

#include "records/DashboardPayload.h"
#include "records/RegisterUserPayload.h"
#include "records/UserSession.h"
#include "server/Storage.h"

namespace server {

// The public row made from a sync; "userid" is the verified account, never the sync's claim.
online::DashboardPayload PublicRow(const online::UserSession& session, int64_t playerId, const std::string& account);

// The stored public row, or a bare one (id, name, account) for a player that never synced.
online::DashboardPayload PublicRowOf(const PlayerRecord& player);

// The profile copy of a stored player, carrying `token`.
online::RegisterUserPayload ProfileOf(const PlayerRecord& player, const std::string& token);

}  // namespace server
