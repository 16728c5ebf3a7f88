// Runs many callers' short write transactions as one. A commit on SQLite costs more than the
// statements of a tournament round (the log's pages written, the file's locks taken), and SQLite
// takes one writer at a time anyway: a caller that finds no batch being written writes one, with
// its own body and those queued meanwhile, each in a savepoint of one transaction (a body that
// refuses or fails is rolled back alone), commits once and then wakes the batch's callers; the
// first caller queued meanwhile writes the next batch. A caller still waits for its commit, as
// before; when the commit fails, every body of the batch has failed.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "server/ConnectionPool.h"

namespace server {

class TransactionBatcher {
 public:
  // The statements of one caller's transaction; false rolls them back.
  using Body = std::function<bool(SqlConnection& db)>;

  // `pool` must outlive this.
  explicit TransactionBatcher(ConnectionPool& pool) : pool_(pool) {}
  TransactionBatcher(const TransactionBatcher&) = delete;
  TransactionBatcher& operator=(const TransactionBatcher&) = delete;

  // Runs `body` in the next batch and waits for its commit; true when the body returned true and
  // the batch committed.
  bool Run(const Body& body);

 private:
  struct Pending {
    const Body* body = nullptr;
    bool ok = false;
    bool done = false;
    std::condition_variable woken;  // its own: a commit wakes only its batch's callers
  };

  // Sets each pending's `ok`: all false when the batch could not be committed.
  void Commit(const std::vector<Pending*>& batch);

  ConnectionPool& pool_;
  std::mutex mutex_;
  std::vector<Pending*> queue_;
  bool writing_ = false;  // a caller is writing a batch
};

}  // namespace server
