// The writer threads of syncs: taking the queue, one transaction per batch, the answers.
#include "server/SyncBatcher.h"

#include <algorithm>

#include "engine/Log.h"

namespace server {

// Apply queues syncs, and a writer thread swaps the whole queue for its own empty vector, runs it
// through the statement as one batch and then gives each caller its outcome. mutex_ guards the
// queue and the stop flag but is let go while the database works, so new syncs gather into the
// next batch meanwhile.
SyncBatcher::SyncBatcher(ConnectionPool& pool, Statement statement, int writers) : pool_(pool), statement_(statement) {
  for (int i = 0; i < writers; ++i) writers_.emplace_back([this] { Write(); });
}

SyncBatcher::~SyncBatcher() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  for (auto& writer : writers_) writer.join();
}

void SyncBatcher::Apply(SyncWrite sync, Done done) {
  std::lock_guard lock(mutex_);
  queue_.push_back(Pending{std::move(sync), std::move(done)});
  // A writer that is busy looks at the queue again before it sleeps.
  if (queue_.size() == 1) queued_.notify_one();
}

void SyncBatcher::Write() {
  std::vector<Pending> batch;
  std::unique_lock lock(mutex_);
  while (true) {
    queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and every caller has its answer
    batch.swap(queue_);
    lock.unlock();
    Commit(batch);
    for (Pending& pending : batch) {
      try {
        pending.done(pending.outcome);
      } catch (...) {
        engine::Log::Error("sync: an answer could not be given");
      }
    }
    batch.clear();
    lock.lock();
  }
}

void SyncBatcher::Commit(std::vector<Pending>& batch) {
  // The stable sort keeps syncs of one player in the order they were queued.
  std::stable_sort(batch.begin(), batch.end(),
                   [](const Pending& a, const Pending& b) { return a.sync.playerId < b.sync.playerId; });
  auto db = pool_.Borrow();
  // Without a connection the outcomes stay as they were created, and Write still answers every
  // caller.
  if (!db) return;
  std::vector<const SyncWrite*> syncs;
  syncs.reserve(batch.size());
  for (const Pending& pending : batch) syncs.push_back(&pending.sync);
  std::vector<SyncOutcome> outcomes = statement_(*db, syncs);
  // One failure voids the whole batch, so no caller is told its sync was stored.
  if (outcomes.size() != batch.size() ||
      std::find(outcomes.begin(), outcomes.end(), SyncOutcome::Failed) != outcomes.end())
    return;
  for (size_t i = 0; i < batch.size(); ++i) batch[i].outcome = outcomes[i];
}

}  // namespace server
