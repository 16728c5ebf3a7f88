// Profile syncs: the SQLite batcher or PostgreSQL's single statement, and what they mean for the token cache.
#include "server/SqlSync.h"

namespace server {
namespace {

// PostgreSQL takes a sync in one statement, one round trip. The player's row is locked first,
// so syncs of one player are applied one by one and an account linked meanwhile is seen; the
// device's sequence moves only together with the profile.
constexpr const char* kPostgresSync =
    "WITH player AS (SELECT COALESCE(account, '') = $8::text AS same FROM players WHERE id = $7 FOR UPDATE),"
    " sequence AS (INSERT INTO sync_devices (player_id, device, seq)"
    " SELECT $7::bigint, $9::text, $10::bigint FROM player WHERE same"
    " ON CONFLICT (player_id, device) DO UPDATE SET seq = excluded.seq WHERE sync_devices.seq < excluded.seq"
    " RETURNING seq),"
    " stored AS (UPDATE players SET username = $1, balance = $2, last_sync_at = $3, sync_week = $4, session = $5,"
    " public_row = $6 WHERE id = $7 AND EXISTS (SELECT 1 FROM sequence) RETURNING id)"
    " SELECT (SELECT COUNT(*) FROM player), (SELECT COUNT(*) FROM player WHERE same), (SELECT COUNT(*) FROM stored)";

SyncOutcome WriteSyncInOneStatement(SqlConnection& db, const SyncWrite& sync) {
  auto result = db.Run(kPostgresSync, {sync.username, sync.balance, sync.nowMicros, sync.week, sync.session,
                                       sync.publicRow, sync.playerId, sync.account, sync.device, sync.sequence});
  if (!LoggedResult(result) || result.rows.size() != 1) return SyncOutcome::Failed;
  const SqlRow& counts = result.rows[0];
  if (counts[0] == "0") return SyncOutcome::NoPlayer;
  if (counts[1] == "0") return SyncOutcome::AccountChanged;
  return counts[2] == "0" ? SyncOutcome::Stale : SyncOutcome::Stored;
}

}  // namespace

SqlSync::SqlSync(ConnectionPool& pool, TokenCache& tokens) : pool_(pool), tokens_(tokens) {
  bool sqlite = false;
  if (auto db = pool_.Borrow()) sqlite = db->Dialect() == SqlDialect::Sqlite;
  if (sqlite) batcher_ = std::make_unique<SyncBatcher>(pool_);
}

SyncOutcome SqlSync::ApplySync(const SyncWrite& sync) {
  SyncOutcome outcome = SyncOutcome::Failed;
  if (batcher_) {
    outcome = batcher_->Apply(sync);
  } else if (auto db = pool_.Borrow()) {
    outcome = WriteSyncInOneStatement(*db, sync);
  }
  // Another server linked or deleted the player: what the cache holds of it is out of date.
  if (outcome == SyncOutcome::AccountChanged || outcome == SyncOutcome::NoPlayer) tokens_.ForgetPlayer(sync.playerId);
  return outcome;
}

}  // namespace server
