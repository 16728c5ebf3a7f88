// The write lock that a process's connections to one SQLite file share, and the bound on that
// file's write-ahead log. Every commit tells the lock how long the log has grown; once it is
// longer than the bound, a write waits here, before it begins, until the checkpointer has
// copied the log back and made the next write start it over. So the log stays bounded
// whatever the scheduler does with the checkpoint thread; below the bound a write pays one
// extra uncontended mutex.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace server {

class SqliteWriteLock {
 public:
  // A log this long (256 MiB of 4 KiB pages) is started over by the checkpointer even while
  // writes go on; the file is cut back to this length after each restart.
  static constexpr int kRestartFrames = 65536;
  // Writes wait once the log is this many times the restart length.
  static constexpr int kBoundFactor = 2;

  explicit SqliteWriteLock(int restartFrames = kRestartFrames)
      : restartFrames_(restartFrames), boundFrames_(kBoundFactor * restartFrames) {}
  SqliteWriteLock(const SqliteWriteLock&) = delete;
  SqliteWriteLock& operator=(const SqliteWriteLock&) = delete;

  int RestartFrames() const { return restartFrames_; }
  int BoundFrames() const { return boundFrames_; }
  // The log's length that a restart cuts the file back to (SQLite's journal_size_limit).
  int64_t RestartBytes(int pageSize) const { return LogBytes(restartFrames_, pageSize); }
  // A log file of `frames` pages of `pageSize` bytes: its header and each frame's own.
  static int64_t LogBytes(int frames, int pageSize) { return 32 + int64_t{frames} * (pageSize + 24); }

  // For the connections (a BasicLockable, so std::unique_lock works): takes the lock for one
  // write, first waiting while the log is over its bound and a checkpointer is attached. A
  // write that finds the lock held says so in the debug log.
  void lock();
  // Lets the lock go; after a commit, records the log's length first and wakes the
  // checkpointer after, so the next writer sees the length and the checkpointer the lock free.
  void unlock();
  // With the lock held: a commit left the log `frames` long.
  void Committed(int frames) { committedFrames_ = frames; }

  // For the checkpointer. `wake` is called with the log's length on every commit and when a
  // write starts to wait; it must not take this lock. Without a checkpointer attached, writes
  // never wait.
  void Attach(std::function<void(int frames)> wake);
  // Lets the waiting writes go; no write waits from now on.
  void Detach();
  // Takes the write lock without looking at the bound, for a restarting checkpoint.
  std::unique_lock<std::mutex> LockForCheckpoint() { return std::unique_lock(write_); }
  // With that lock held: the log is all copied and no reader is in it, so the next write
  // starts it over. Lets the waiting writes go.
  void Restarted();
  bool OverBound() const;

  // What the last commit or restart left: the log's length, in frames.
  int LogFrames() const;
  // How many times a write has waited at the bound so far.
  int64_t Waits() const;

 private:
  bool OverBoundLocked() const { return attached_ && frames_ >= boundFrames_; }

  const int restartFrames_;
  const int boundFrames_;
  std::mutex write_;  // held for each write transaction, or each write outside one
  int committedFrames_ = -1;  // guarded by write_: the last commit's log length, until unlock
  mutable std::mutex state_;  // guards what follows; taken after write_ when both are held
  std::condition_variable room_;  // the log is back under its bound
  int frames_ = 0;
  int64_t waits_ = 0;
  bool attached_ = false;
  std::function<void(int frames)> wake_;
};

}  // namespace server
