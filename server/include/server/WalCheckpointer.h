// Copies a SQLite database's write-ahead log back into the database file on a thread of its
// own. The store's connections turn automatic checkpoints off, so no commit (and no sync
// waiting on it) pays for copying pages and syncing the file.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace server {

class WalCheckpointer {
 public:
  // Without commits, the log is still looked at this often.
  static constexpr int kIntervalMillis = 50;
  // A log this long (256 MiB of 4 KiB pages) is started over even while writes go on. Doing
  // so holds writes off for tens of milliseconds, so it should be rare; readers do not pay for
  // a long log, as they look up only the pages not yet copied.
  static constexpr int kRestartFrames = 65536;
  // Before holding writes off, copying goes on while more than this is left, a few rounds at most.
  static constexpr int kCatchUpFrames = 256;
  static constexpr int kCatchUpRounds = 4;

  // Opens its own connection to the file; nullptr with the reason in `error` on failure.
  // `writeLock` is the one the store's connections take for each write.
  static std::unique_ptr<WalCheckpointer> Start(const std::string& path, std::shared_ptr<std::mutex> writeLock,
                                                std::string* error, int restartFrames = kRestartFrames);
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // A write transaction committed: the new pages are copied soon.
  void Committed();

 private:
  WalCheckpointer(sqlite3* db, const std::string& path, std::shared_ptr<std::mutex> writeLock, int restartFrames);
  void Loop();
  void Checkpoint();
  void Report(int code);
  static void SyncFile(const std::string& path);

  sqlite3* db_;
  const std::string path_;
  std::shared_ptr<std::mutex> writeLock_;
  const int restartFrames_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool committed_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the members it uses exist
};

}  // namespace server
