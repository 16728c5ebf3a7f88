// The statements that write and commit a batch of profile syncs, one for each database. Each
// gives one outcome per sync, in the order given, and writes nothing for a sync it does not
// store; when the batch could not be committed, every outcome is Failed.
#pragma once

#include <vector>

#include "server/SqlConnection.h"
#include "server/Storage.h"

namespace server {

// SQLite: one sync after another (its statements cost no round trip).
std::vector<SyncOutcome> WriteSqliteSyncs(SqlConnection& db, const std::vector<const SyncWrite*>& syncs);

// PostgreSQL: a whole round of syncs in one statement, a round holding at most one sync of each
// player (a player's second sync of the batch goes into the second round, and so on), so the
// per-statement work is paid once per round instead of once per sync.
std::vector<SyncOutcome> WritePostgresSyncs(SqlConnection& db, const std::vector<const SyncWrite*>& syncs);

}  // namespace server
