// Commits SQLite syncs in batches. SQLite takes one writer at a time, so a commit per sync
// makes syncs wait on each other's commits. One writer thread instead takes the syncs queued
// meanwhile and commits them in one transaction; each caller waits for its batch's commit, so
// an answered sync is as durable as before. Each sync runs in its own savepoint: one ignored
// or failed sync leaves the others of its batch in, and a later sync of the same device sees
// the sequence an earlier one stored.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "server/ConnectionPool.h"
#include "server/Storage.h"

namespace server {

class SyncBatcher {
 public:
  explicit SyncBatcher(ConnectionPool& pool);
  SyncBatcher(const SyncBatcher&) = delete;
  SyncBatcher& operator=(const SyncBatcher&) = delete;
  // Stops the writer once every queued sync has its answer.
  ~SyncBatcher();

  // Queues the sync and waits for the commit of the batch it went into.
  SyncOutcome Apply(const SyncWrite& sync);

 private:
  // One waiting sync; each has its own condition, so a commit wakes only the syncs it holds.
  struct Pending {
    explicit Pending(const SyncWrite* write) : sync(write) {}
    const SyncWrite* sync;
    SyncOutcome outcome = SyncOutcome::Failed;
    bool done = false;
    std::condition_variable committed;
  };

  void Write();
  // Sets every pending's outcome; all are Failed when the batch could not be committed.
  void Commit(const std::vector<Pending*>& batch);

  ConnectionPool& pool_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::vector<Pending*> queue_;
  bool stopping_ = false;
  std::thread writer_;  // last: starts once the members it uses exist
};

}  // namespace server
