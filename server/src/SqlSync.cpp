// Profile syncs: the writers of each database, and what an outcome means for the token cache.
#include "server/SqlSync.h"

#include "server/SyncStatements.h"

namespace server {
namespace {

// PostgreSQL commits batches on this many connections at once. More writers make smaller
// batches, and much of a batch's cost to the database is paid once per statement.
constexpr int kPostgresWriters = 2;

}  // namespace

SqlSync::SqlSync(ConnectionPool& pool, TokenCache& tokens) : tokens_(tokens) {
  bool sqlite = false;
  if (auto db = pool.Borrow()) sqlite = db->Dialect() == SqlDialect::Sqlite;
  batcher_ = sqlite ? std::make_unique<SyncBatcher>(pool, WriteSqliteSyncs, 1)
                    : std::make_unique<SyncBatcher>(pool, WritePostgresSyncs, kPostgresWriters);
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
