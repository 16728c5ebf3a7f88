// Profile syncs: the statements of one sync on each database, and what an outcome means for the
// token cache.
#include "server/SqlSync.h"

namespace server {
namespace {

// PostgreSQL commits batches on this many connections at once; it flushes their logs together.
constexpr int kPostgresWriters = 4;

// Why a sync that moved no sequence was not stored: no such player, another account linked
// since the public row was made, or a sequence already as high.
SyncOutcome WhyNotStored(SqlConnection& db, const SyncWrite& sync) {
  auto player = db.Run("SELECT COALESCE(account, '') FROM players WHERE id = $1", {sync.playerId});
  if (!LoggedResult(player)) return SyncOutcome::Failed;
  if (player.rows.empty()) return SyncOutcome::NoPlayer;
  return player.rows[0][0] == sync.account ? SyncOutcome::Stale : SyncOutcome::AccountChanged;
}

// SQLite: the device's sequence moves first, only for the player with the expected account and
// only upwards; the profile is written only when it moved. Nothing is written otherwise.
SyncOutcome WriteSqliteSync(SqlConnection& db, const SyncWrite& sync) {
  auto sequence = db.Run(
      "INSERT INTO sync_devices (player_id, device, seq) SELECT $1, $2, $3"
      " WHERE EXISTS (SELECT 1 FROM players WHERE id = $1 AND COALESCE(account, '') = $4)"
      " ON CONFLICT (player_id, device) DO UPDATE SET seq = excluded.seq WHERE sync_devices.seq < excluded.seq"
      " RETURNING seq",
      {sync.playerId, sync.device, sync.sequence, sync.account});
  if (!LoggedResult(sequence)) return SyncOutcome::Failed;
  if (sequence.rows.empty()) return WhyNotStored(db, sync);
  auto updated = db.Run(
      "UPDATE players SET username = $1, balance = $2, last_sync_at = $3, sync_week = $4, session = $5,"
      " public_row = $6 WHERE id = $7",
      {sync.username, sync.balance, sync.nowMicros, sync.week, sync.session, sync.publicRow, sync.playerId});
  return LoggedResult(updated) ? SyncOutcome::Stored : SyncOutcome::Failed;
}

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

SyncOutcome WritePostgresSync(SqlConnection& db, const SyncWrite& sync) {
  auto result = db.Run(kPostgresSync, {sync.username, sync.balance, sync.nowMicros, sync.week, sync.session,
                                       sync.publicRow, sync.playerId, sync.account, sync.device, sync.sequence});
  if (!LoggedResult(result) || result.rows.size() != 1) return SyncOutcome::Failed;
  const SqlRow& counts = result.rows[0];
  if (counts[0] == "0") return SyncOutcome::NoPlayer;
  if (counts[1] == "0") return SyncOutcome::AccountChanged;
  return counts[2] == "0" ? SyncOutcome::Stale : SyncOutcome::Stored;
}

}  // namespace

SqlSync::SqlSync(ConnectionPool& pool, TokenCache& tokens) : tokens_(tokens) {
  bool sqlite = false;
  if (auto db = pool.Borrow()) sqlite = db->Dialect() == SqlDialect::Sqlite;
  batcher_ = sqlite ? std::make_unique<SyncBatcher>(pool, WriteSqliteSync, 1)
                    : std::make_unique<SyncBatcher>(pool, WritePostgresSync, kPostgresWriters);
}

void SqlSync::ApplySync(SyncWrite sync, std::function<void(SyncOutcome)> done) {
  int64_t playerId = sync.playerId;
  batcher_->Apply(std::move(sync), [this, playerId, done = std::move(done)](SyncOutcome outcome) {
    // Another server linked or deleted the player: what the cache holds of it is out of date.
    if (outcome == SyncOutcome::AccountChanged || outcome == SyncOutcome::NoPlayer) tokens_.ForgetPlayer(playerId);
    done(outcome);
  });
}

}  // namespace server
