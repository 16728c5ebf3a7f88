// Batched transactions: the caller that writes a batch, a savepoint per body, one commit.
#include "server/TransactionBatcher.h"

#include "engine/Log.h"

namespace server {

bool TransactionBatcher::Run(const Body& body) {
  Pending pending;
  pending.body = &body;
  std::unique_lock lock(mutex_);
  queue_.push_back(&pending);
  while (!pending.done) {
    if (writing_) {
      pending.woken.wait(lock);
      continue;
    }
    writing_ = true;
    std::vector<Pending*> batch;
    batch.swap(queue_);
    lock.unlock();
    Commit(batch);
    lock.lock();
    writing_ = false;
    for (Pending* each : batch) {
      each->done = true;
      each->woken.notify_one();
    }
    // The first caller queued meanwhile writes the next batch.
    if (!queue_.empty()) queue_.front()->woken.notify_one();
  }
  return pending.ok;
}

void TransactionBatcher::Commit(const std::vector<Pending*>& batch) {
  auto db = pool_.Borrow();
  if (!db) return;
  std::string error;
  if (!db->Begin(&error)) {
    engine::Log::Error("database: " + error);
    return;
  }
  for (Pending* pending : batch) {
    if (!db->Run("SAVEPOINT one").ok) {
      db->Rollback();
      for (Pending* each : batch) each->ok = false;
      return;
    }
    pending->ok = (*pending->body)(*db);
    // A body's failed statement leaves the transaction open: its savepoint undoes it alone.
    const bool kept = pending->ok ? db->Run("RELEASE one").ok
                                  : db->Run("ROLLBACK TO one").ok && db->Run("RELEASE one").ok;
    if (!kept) {
      db->Rollback();
      for (Pending* each : batch) each->ok = false;
      return;
    }
  }
  if (!db->Commit(&error)) {
    engine::Log::Error("database: " + error);
    db->Rollback();
    for (Pending* pending : batch) pending->ok = false;
  }
}

}  // namespace server
