// Commits syncs in batches. A commit per sync makes syncs wait on each other's commits (SQLite
// takes one writer at a time; PostgreSQL flushes its log for each). Writer threads instead take
// the syncs queued meanwhile and commit them in one transaction, then tell each sync's caller
// its outcome: an answered sync is as durable as before, and no caller's thread waits for it.
// A sync's statement writes nothing unless it stores the sync, so an ignored sync needs no
// undoing; a statement or commit that fails fails its whole batch.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/ConnectionPool.h"
#include "server/Storage.h"

namespace server {

class SyncBatcher {
 public:
  // Writes and commits a batch's syncs, in the order given, and gives one outcome per sync;
  // when it has committed none of them, at least one outcome is Failed.
  using Statement = std::vector<SyncOutcome> (*)(SqlConnection& db, const std::vector<const SyncWrite*>& syncs);
  using Done = std::function<void(SyncOutcome)>;

  // `writers` threads, each committing on a connection of `pool`. A batch writes its syncs in
  // order of player id, so batches committing at once lock players in one order and never
  // deadlock; syncs of one player keep the order they came in.
  SyncBatcher(ConnectionPool& pool, Statement statement, int writers);
  SyncBatcher(const SyncBatcher&) = delete;
  SyncBatcher& operator=(const SyncBatcher&) = delete;
  // Stops the writers once every queued sync has its answer.
  ~SyncBatcher();

  // Queues the sync; `done` is called on a writer thread after its batch's commit.
  void Apply(SyncWrite sync, Done done);

 private:
  struct Pending {
    SyncWrite sync;
    Done done;
    SyncOutcome outcome = SyncOutcome::Failed;
  };

  void Write();
  // Sets every pending's outcome; all are Failed when the batch could not be committed.
  void Commit(std::vector<Pending>& batch);

  ConnectionPool& pool_;
  Statement statement_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::vector<Pending> queue_;
  bool stopping_ = false;
  std::vector<std::thread> writers_;  // last: started once the members they use exist
};

}  // namespace server
