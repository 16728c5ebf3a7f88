// The writer thread of batched transactions: taking the queue, a savepoint per body, one commit.
#include "server/TransactionBatcher.h"

#include "engine/Log.h"

namespace server {

TransactionBatcher::TransactionBatcher(ConnectionPool& pool) : pool_(pool), writer_([this] { Write(); }) {}

TransactionBatcher::~TransactionBatcher() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  writer_.join();
}

bool TransactionBatcher::Run(const Body& body) {
  Pending pending;
  pending.body = &body;
  std::unique_lock lock(mutex_);
  queue_.push_back(&pending);
  // A writer that is busy looks at the queue again before it sleeps.
  if (queue_.size() == 1) queued_.notify_one();
  pending.committed.wait(lock, [&] { return pending.done; });
  return pending.ok;
}

void TransactionBatcher::Write() {
  std::vector<Pending*> batch;
  std::unique_lock lock(mutex_);
  while (true) {
    queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and every caller has its outcome
    batch.swap(queue_);
    lock.unlock();
    Commit(batch);
    lock.lock();
    for (Pending* pending : batch) {
      pending->done = true;
      pending->committed.notify_one();
    }
    batch.clear();
  }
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
