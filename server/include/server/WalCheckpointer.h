// Copies a SQLite database's write-ahead log back into the database file on a thread of its
// own. The store's connections turn automatic checkpoints off, so no commit (and no sync
// waiting on it) pays for copying pages and syncing the file. Should the thread fall behind,
// the write lock's bound holds the writes back until it has caught up.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "server/SqliteWriteLock.h"

struct sqlite3;

namespace server {

class WalCheckpointer {
 public:
  // The log is looked at this often, and whenever commits have added kStepFrames to it since
  // the last look: a passive checkpoint copies each changed page once, however often it
  // changed, so copying after every commit would write the busiest pages again and again.
  static constexpr int kIntervalMillis = 50;
  static constexpr int kStepFrames = 1000;
  // Before holding writes off, copying goes on while more than this is left, a few rounds at most.
  static constexpr int kCatchUpFrames = 256;
  static constexpr int kCatchUpRounds = 4;

  enum class Rounds {
    OnItsThread,  // every kStepFrames of commits, and every kIntervalMillis
    WhenAsked,    // only in CheckpointNow, on the caller's thread: for tests that hold it off
  };

  // Opens its own connection to the file; nullptr with the reason in `error` on failure.
  // `writeLock` is the one the store's connections share; its restart length and bound apply.
  static std::unique_ptr<WalCheckpointer> Start(const std::string& path, std::shared_ptr<SqliteWriteLock> writeLock,
                                                std::string* error, Rounds rounds = Rounds::OnItsThread);
  // Lets any waiting writes go on unbounded, and stops.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // One round at once (Rounds::WhenAsked only): copies what it can, and starts the log over
  // when it is past the restart length or writes wait at the bound. True when it was started over.
  bool CheckpointNow();

  // The reason the last round could not copy the log into the database file (it cannot be
  // written, say); nullopt once a round has copied again.
  std::optional<std::string> Problem() const;

 private:
  WalCheckpointer(sqlite3* db, const std::string& path, std::shared_ptr<SqliteWriteLock> writeLock, Rounds rounds);
  void Wake(int frames);
  void Loop();
  bool Checkpoint();
  bool Report(int code);
  static void SyncFile(const std::string& path);

  sqlite3* db_;
  const std::string path_;
  std::shared_ptr<SqliteWriteLock> writeLock_;
  const Rounds rounds_;
  std::atomic<bool> stopping_ = false;  // also read by the restart's wait for readers
  std::mutex mutex_;  // guards committed_, lookedAt_ and the wait on wake_
  std::condition_variable wake_;
  bool committed_ = false;
  int lookedAt_ = 0;  // the log's length when the last round began
  int syncedCopies_ = 0;  // frames copied into the database file and synced there, on its thread
  mutable std::mutex problemMutex_;  // guards problem_, written on the checkpoint's thread
  std::string problem_;
  std::thread thread_;  // last: starts once the members it uses exist
};

}  // namespace server
