// The operator console's daily figures: players active (a stored sync that day), new players
// and the players' feedback messages, per UTC day.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "server/ActivityDays.h"
#include "server/SqlConnection.h"
#include "server/Storage.h"

namespace server {

// Writes the rows in one transaction (one statement on PostgreSQL); rows already there are left alone.
bool WriteActivity(SqlConnection& db, const std::vector<ActivityDays::Row>& rows);

// `days` entries, the oldest first, ending with the day of `nowMicros`.
std::optional<std::vector<DailyActivity>> ReadDailyActivity(SqlConnection& db, int64_t nowMicros, int days);

}  // namespace server
