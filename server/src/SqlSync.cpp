// Profile syncs: the writers of each database, and what an outcome means for the token cache.
#include "server/SqlSync.h"

#include "server/SqlActivity.h"
#include "server/SyncStatements.h"

namespace server {
namespace {

// PostgreSQL commits batches on this many connections at once. More writers make smaller
// batches, and much of a batch's cost to the database is paid once per statement.
constexpr int kPostgresWriters = 2;

}  // namespace

SqlSync::SqlSync(ConnectionPool& pool, TokenCache& tokens) : pool_(pool), tokens_(tokens) {
  bool sqlite = false;
  if (auto db = pool.Borrow()) sqlite = db->Dialect() == SqlDialect::Sqlite;
  batcher_ = sqlite ? std::make_unique<SyncBatcher>(pool, WriteSqliteSyncs, 1)
                    : std::make_unique<SyncBatcher>(pool, WritePostgresSyncs, kPostgresWriters);
}

SqlSync::~SqlSync() {
  batcher_.reset();
  WriteActivityNow();
}

void SqlSync::WriteActivityNow() {
  if (auto rows = activity_.TakeAll(); !rows.empty())
    if (auto db = pool_.Borrow()) WriteActivity(*db, rows);
}

void SqlSync::ApplySync(SyncWrite sync, std::function<void(SyncOutcome)> done) {
  int64_t playerId = sync.playerId, nowMicros = sync.nowMicros;
  batcher_->Apply(std::move(sync), [this, playerId, nowMicros, done = std::move(done)](SyncOutcome outcome) {
    // Another server linked or deleted the player: what the cache holds of it is out of date.
    if (outcome == SyncOutcome::AccountChanged || outcome == SyncOutcome::NoPlayer) tokens_.ForgetPlayer(playerId);
    if (outcome == SyncOutcome::Stored) activity_.Seen(playerId, nowMicros);
    // Once in a few seconds, one small transaction; a failed write loses only a few counts.
    if (auto rows = activity_.TakeDue(nowMicros); !rows.empty())
      if (auto db = pool_.Borrow()) WriteActivity(*db, rows);
    done(outcome);
  });
}

}  // namespace server
