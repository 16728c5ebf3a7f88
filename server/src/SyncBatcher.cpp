// The writer thread of SQLite syncs and the statements of one sync.
#include "server/SyncBatcher.h"

#include "engine/Log.h"

namespace server {
namespace {

// Writes one sync inside the open transaction; anything but Stored leaves writes the caller
// must roll back.
SyncOutcome WriteSync(SqlConnection& db, const SyncWrite& sync) {
  auto updated = db.Run(
      "UPDATE players SET username = $1, balance = $2, last_sync_at = $3, sync_week = $4, session = $5,"
      " public_row = $6 WHERE id = $7 AND COALESCE(account, '') = $8 RETURNING id",
      {sync.username, sync.balance, sync.nowMicros, sync.week, sync.session, sync.publicRow, sync.playerId,
       sync.account});
  if (!LoggedResult(updated)) return SyncOutcome::Failed;
  if (updated.rows.empty()) {
    auto exists = db.Run("SELECT id FROM players WHERE id = $1", {sync.playerId});
    if (!LoggedResult(exists)) return SyncOutcome::Failed;
    return exists.rows.empty() ? SyncOutcome::NoPlayer : SyncOutcome::AccountChanged;
  }
  auto sequence = db.Run(
      "INSERT INTO sync_devices (player_id, device, seq) VALUES ($1, $2, $3)"
      " ON CONFLICT (player_id, device) DO UPDATE SET seq = excluded.seq WHERE sync_devices.seq < excluded.seq"
      " RETURNING seq",
      {sync.playerId, sync.device, sync.sequence});
  if (!LoggedResult(sequence)) return SyncOutcome::Failed;
  return sequence.rows.empty() ? SyncOutcome::Stale : SyncOutcome::Stored;
}

}  // namespace

SyncBatcher::SyncBatcher(ConnectionPool& pool) : pool_(pool), writer_([this] { Write(); }) {}

SyncBatcher::~SyncBatcher() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_one();
  writer_.join();
}

SyncOutcome SyncBatcher::Apply(const SyncWrite& sync) {
  Pending pending(&sync);
  std::unique_lock lock(mutex_);
  queue_.push_back(&pending);
  if (queue_.size() == 1) queued_.notify_one();
  pending.committed.wait(lock, [&] { return pending.done; });
  return pending.outcome;
}

void SyncBatcher::Write() {
  std::vector<Pending*> batch;
  std::unique_lock lock(mutex_);
  while (true) {
    queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and every caller has its answer
    batch.swap(queue_);
    lock.unlock();
    Commit(batch);
    lock.lock();
    // Under the lock: a waiter that sees `done` returns and its Pending is gone.
    for (Pending* pending : batch) {
      pending->done = true;
      pending->committed.notify_one();
    }
    batch.clear();
  }
}

void SyncBatcher::Commit(const std::vector<Pending*>& batch) {
  auto db = pool_.Borrow();
  if (!db) return;
  std::string error;
  if (!db->Begin(&error)) {
    engine::Log::Error("database: " + error);
    return;
  }
  bool usable = true;
  for (Pending* pending : batch) {
    if (!LoggedResult(db->Run("SAVEPOINT sync"))) {
      usable = false;
      break;
    }
    pending->outcome = WriteSync(*db, *pending->sync);
    if (pending->outcome != SyncOutcome::Stored && !LoggedResult(db->Run("ROLLBACK TO sync"))) {
      usable = false;
      break;
    }
    if (!LoggedResult(db->Run("RELEASE sync"))) {
      usable = false;
      break;
    }
  }
  if (usable && db->Commit(&error)) return;
  if (usable) engine::Log::Error("database: " + error);
  db->Rollback();
  for (Pending* pending : batch) pending->outcome = SyncOutcome::Failed;
}

}  // namespace server
