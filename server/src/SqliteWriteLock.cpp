// The write lock of one SQLite file and the wait at its log's bound.
#include "server/SqliteWriteLock.h"

#include "engine/Log.h"

namespace server {

void SqliteWriteLock::lock() {
  if (!write_.try_lock()) {
    engine::Log::Debug("database: a write waits for another write of this server");
    write_.lock();
  }
  std::unique_lock state(state_);
  while (OverBoundLocked()) {
    // The checkpointer needs the write lock for its restart, so it is let go meanwhile.
    write_.unlock();
    ++waits_;
    if (wake_) wake_(frames_);
    room_.wait(state, [&] { return !OverBoundLocked(); });
    state.unlock();
    write_.lock();
    state.lock();
  }
}

void SqliteWriteLock::unlock() {
  int frames = committedFrames_;
  if (frames < 0) return write_.unlock();
  committedFrames_ = -1;
  std::lock_guard state(state_);
  frames_ = frames;
  write_.unlock();
  if (wake_) wake_(frames);
}

void SqliteWriteLock::Attach(std::function<void(int frames)> wake) {
  std::lock_guard state(state_);
  wake_ = std::move(wake);
  attached_ = true;
}

void SqliteWriteLock::Detach() {
  std::lock_guard state(state_);
  wake_ = nullptr;
  attached_ = false;
  room_.notify_all();
}

void SqliteWriteLock::Restarted() {
  std::lock_guard state(state_);
  frames_ = 0;
  room_.notify_all();
}

bool SqliteWriteLock::OverBound() const {
  std::lock_guard state(state_);
  return OverBoundLocked();
}

int SqliteWriteLock::LogFrames() const {
  std::lock_guard state(state_);
  return frames_;
}

int64_t SqliteWriteLock::Waits() const {
  std::lock_guard state(state_);
  return waits_;
}

}  // namespace server
