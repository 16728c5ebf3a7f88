// Background checkpoints of a SQLite write-ahead log.
#include "server/WalCheckpointer.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Log.h"

namespace server {
namespace {

// Waits for the readers a restarting checkpoint must see leave the log in small steps: most
// are single statements, done in microseconds. Writes are held off meanwhile, so a long read
// (a full reload of the ranking) is not waited out: the restart is tried again later, or at
// once while writes wait at the bound.
int WaitBriefly(void*, int tries) {
  if (tries >= 200) return 0;  // about 20 ms
  std::this_thread::sleep_for(std::chrono::microseconds(100));
  return 1;
}

}  // namespace

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::string& path,
                                                        std::shared_ptr<SqliteWriteLock> writeLock, std::string* error,
                                                        Rounds rounds) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    if (error) *error = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return nullptr;
  }
  // The checkpoint's sync of the database file is what makes it safe to start the log over.
  sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  sqlite3_busy_handler(db, WaitBriefly, nullptr);
  std::unique_ptr<WalCheckpointer> checkpointer(new WalCheckpointer(db, path, writeLock, rounds));
  WalCheckpointer* raw = checkpointer.get();
  writeLock->Attach(rounds == Rounds::OnItsThread ? std::function<void(int)>([raw](int frames) { raw->Wake(frames); })
                                                  : nullptr);
  return checkpointer;
}

WalCheckpointer::WalCheckpointer(sqlite3* db, const std::string& path, std::shared_ptr<SqliteWriteLock> writeLock,
                                 Rounds rounds)
    : db_(db),
      path_(path),
      writeLock_(std::move(writeLock)),
      rounds_(rounds),
      thread_(rounds == Rounds::OnItsThread ? std::thread([this] { Loop(); }) : std::thread()) {}

WalCheckpointer::~WalCheckpointer() {
  // First, so that no write waits on a checkpointer that is going, and none calls Wake.
  writeLock_->Detach();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
  sqlite3_close(db_);
}

bool WalCheckpointer::CheckpointNow() { return rounds_ == Rounds::WhenAsked && Checkpoint(); }

void WalCheckpointer::Wake(int frames) {
  {
    std::lock_guard lock(mutex_);
    if (frames < lookedAt_) lookedAt_ = 0;  // the log started over
    if (frames - lookedAt_ < kStepFrames && frames < writeLock_->RestartFrames()) return;
    committed_ = true;
  }
  wake_.notify_one();
}

void WalCheckpointer::Loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait_for(lock, std::chrono::milliseconds(kIntervalMillis), [&] { return stopping_ || committed_; });
    if (stopping_) return;
    committed_ = false;
    lock.unlock();
    // Read without this lock held: the write lock calls Wake holding its own.
    int frames = writeLock_->LogFrames();
    lock.lock();
    lookedAt_ = frames;
    lock.unlock();
    Checkpoint();
    lock.lock();
  }
}

// A passive checkpoint copies what no reader still needs and never waits for the writer; run
// every kStepFrames of commits, it stays about that far behind. It syncs the database file only
// when it reaches the log's end, which a busy writer never lets it do, so the pages it copies
// are synced here as they go: otherwise they would all wait for the restart, which holds writes.
// The log starts over only when a write begins with all of it copied, which a busy writer never
// finds either. So once the log is long, the files are synced and copied while writes go on
// until little is left, and then a restarting checkpoint holds the process's writers off (they
// queue on the write lock) while it copies and syncs that little and waits for the readers to
// leave the log. Once writes wait at the bound, the restart is tried until it succeeds: they
// cannot go on before.
bool WalCheckpointer::Checkpoint() {
  int frames = 0;
  int copied = 0;
  int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
  if (code != SQLITE_OK && code != SQLITE_BUSY) return Report(code);
  if (code == SQLITE_OK) {
    std::lock_guard lock(problemMutex_);
    problem_.clear();
  }
  if (copied < syncedCopies_) syncedCopies_ = 0;  // the log started over
  if (copied - syncedCopies_ >= kStepFrames) {
    SyncFile(path_);
    syncedCopies_ = copied;
  }
  if (!writeLock_->OverBound() && (code != SQLITE_OK || frames < writeLock_->RestartFrames())) return false;
  // At least one round, so the restart finds the files synced up to the last few pages.
  for (int round = 0; round < kCatchUpRounds; ++round) {
    SyncFile(path_ + "-wal");
    code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
    SyncFile(path_);
    if (code != SQLITE_OK && code != SQLITE_BUSY) return Report(code);
    if (frames - copied <= kCatchUpFrames) break;
  }
  do {
    auto writing = writeLock_->LockForCheckpoint();
    code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    if (code == SQLITE_OK) {
      writeLock_->Restarted();
      syncedCopies_ = 0;
      return true;
    }
  } while (code == SQLITE_BUSY && !stopping_ && writeLock_->OverBound());
  return Report(code);
}

// Logs a failed checkpoint (one that found the log busy is tried again later); false.
bool WalCheckpointer::Report(int code) {
  if (code != SQLITE_OK && code != SQLITE_BUSY) {
    std::string message = sqlite3_errmsg(db_);
    engine::Log::Error("database checkpoint: " + message);
    std::lock_guard lock(problemMutex_);
    problem_ = std::move(message);
  }
  return false;
}

std::optional<std::string> WalCheckpointer::Problem() const {
  std::lock_guard lock(problemMutex_);
  if (problem_.empty()) return std::nullopt;
  return problem_;
}

// Writes a file's changed pages to the disk ahead of the checkpoint's own sync, which then has
// little left to do.
void WalCheckpointer::SyncFile(const std::string& path) {
  int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return;
  fdatasync(file);
  close(file);
}

}  // namespace server
