// The checkpointer of a SQLite store and the bound on its log. Checkpoints held off on purpose
// (rounds run only when the test asks) show that writes wait at the bound with the log under
// it, that a restart lets them go, that the file is cut back after a restart, and that no
// committed row is lost. Under nonstop writes and reads with the checkpointer on its own
// thread, the log stays under the bound however that thread is scheduled.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "ServerProcess.h"
#include "server/SqliteConnection.h"
#include "server/WalCheckpointer.h"

namespace {

using server::SqliteWriteLock;
using server::WalCheckpointer;
using servertest::Eventually;

constexpr int kRows = 1000;
constexpr int kRestartFrames = 64;  // a bound of 128 frames, about half a megabyte
constexpr int kPageBytes = 4096;
// A transaction below inserts a row and rewrites another: a handful of pages, far fewer than this.
constexpr int kMostFramesPerTransaction = 16;
// Each row is a few hundred bytes in a table of a thousand pages or so, so without restarts
// the log would hold thousands of frames.
const std::string kPadding(900, 'x');

class WalCheckpointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = servertest::MakeTempDir();
    path_ = dir_ + "/wal.db";
    writer_ = Open();
    ASSERT_TRUE(writer_);
    ASSERT_TRUE(writer_->Run("CREATE TABLE t (id INTEGER PRIMARY KEY, n BIGINT NOT NULL, pad TEXT NOT NULL)").ok);
  }
  void TearDown() override {
    writer_.reset();
    servertest::RemoveTree(dir_);
  }

  std::unique_ptr<server::SqlConnection> Open() {
    std::string error;
    auto db = server::OpenSqlite(path_, lock_, &error);
    EXPECT_TRUE(db) << error;
    return db;
  }
  std::unique_ptr<WalCheckpointer> StartCheckpointer(WalCheckpointer::Rounds rounds) {
    std::string error;
    auto checkpointer = WalCheckpointer::Start(path_, lock_, &error, rounds);
    EXPECT_TRUE(checkpointer) << error;
    return checkpointer;
  }
  uintmax_t LogBytes() const {
    std::error_code code;
    auto size = std::filesystem::file_size(path_ + "-wal", code);
    return code ? 0 : size;
  }
  static uintmax_t BoundBytes() {
    return SqliteWriteLock::LogBytes(2 * kRestartFrames + kMostFramesPerTransaction, kPageBytes);
  }

  // Row `i`: inserts it and rewrites an older row, so the writes spread over the whole table.
  void Write(server::SqlConnection& db, int i) {
    std::string error;
    ASSERT_TRUE(db.Begin(&error)) << error;
    ASSERT_TRUE(db.Run("INSERT INTO t (n, pad) VALUES ($1, $2)", {int64_t{i}, kPadding}).ok);
    ASSERT_TRUE(db.Run("UPDATE t SET n = n + 1, pad = $2 WHERE id = $1", {int64_t{1 + i / 2}, kPadding}).ok);
    ASSERT_TRUE(db.Commit(&error)) << error;
  }
  // Every row written, each rewrite counted once, and a sound file after reopening.
  void ExpectEveryRow(int rows) {
    auto count = writer_->Run("SELECT COUNT(*), SUM(n) FROM t");
    ASSERT_TRUE(count.ok);
    int64_t expectedSum = int64_t{rows} * (rows - 1) / 2 + rows;  // every row's n, plus one per update
    EXPECT_EQ(count.rows[0][0], std::to_string(rows));
    EXPECT_EQ(count.rows[0][1], std::to_string(expectedSum));
    writer_.reset();
    auto reopened = Open();
    auto check = reopened->Run("PRAGMA integrity_check");
    ASSERT_TRUE(check.ok);
    EXPECT_EQ(check.rows[0][0], "ok");
  }

  std::string dir_;
  std::string path_;
  std::shared_ptr<SqliteWriteLock> lock_ = std::make_shared<SqliteWriteLock>(kRestartFrames);
  std::unique_ptr<server::SqlConnection> writer_;
};

TEST_F(WalCheckpointerTest, WritesWaitAtTheBoundWhileTheCheckpointerIsHeldOffAndNoRowIsLost) {
  auto checkpointer = StartCheckpointer(WalCheckpointer::Rounds::WhenAsked);
  ASSERT_TRUE(checkpointer);
  // Reads go on meanwhile, and never wait at the bound.
  std::atomic<bool> stop{false};
  std::thread reading([&, reader = std::shared_ptr(Open())] {
    while (!stop) EXPECT_TRUE(reader->Run("SELECT COUNT(*), SUM(n) FROM t").ok);
  });
  std::atomic<int> written{0};
  std::thread writing([&] {
    for (int i = 0; i < kRows; ++i, ++written) Write(*writer_, i);
  });

  int holds = 0;
  while (written < kRows) {
    if (!Eventually([&] { return written == kRows || lock_->Waits() > holds; })) {
      ADD_FAILURE() << "the writer neither finished nor waited";
      break;
    }
    if (written == kRows) break;
    // The writer is held at the bound, and stays held until a round runs.
    int before = written;
    EXPECT_GE(lock_->LogFrames(), lock_->BoundFrames());
    EXPECT_LE(lock_->LogFrames(), lock_->BoundFrames() + kMostFramesPerTransaction);
    EXPECT_LE(LogBytes(), BoundBytes());
    EXPECT_TRUE(lock_->OverBound());
    EXPECT_EQ(written, before);
    EXPECT_EQ(lock_->Waits(), holds + 1);
    ++holds;
    if (!checkpointer->CheckpointNow()) {
      ADD_FAILURE() << "a round at the bound did not start the log over";
      break;
    }
  }
  checkpointer.reset();  // lets a writer still held go
  writing.join();
  stop = true;
  reading.join();

  // A thousand transactions of a few pages each fill the bound many times over.
  EXPECT_GE(holds, 5);
  EXPECT_LE(LogBytes(), BoundBytes());
  ExpectEveryRow(kRows);
}

TEST_F(WalCheckpointerTest, ARoundCopiesAShortLogAndStartsALongOneOverAndTheFileShrinksBack) {
  auto checkpointer = StartCheckpointer(WalCheckpointer::Rounds::WhenAsked);
  ASSERT_TRUE(checkpointer);
  int rows = 0;
  while (lock_->LogFrames() < kRestartFrames / 2) Write(*writer_, rows++);
  ASSERT_LT(lock_->LogFrames(), kRestartFrames);
  // Below the restart length a round only copies; with no reader in the log, the next write
  // then starts it over by itself.
  EXPECT_FALSE(checkpointer->CheckpointNow());
  Write(*writer_, rows++);
  EXPECT_LE(lock_->LogFrames(), kMostFramesPerTransaction);
  static_assert(kMostFramesPerTransaction < kRestartFrames / 2);

  // Past the restart length (and under the bound, so nothing waits) the log grows on without
  // rounds; the next round starts it over and the first write after cuts the file back.
  while (lock_->LogFrames() < kRestartFrames * 3 / 2) Write(*writer_, rows++);
  EXPECT_EQ(lock_->Waits(), 0);
  uintmax_t longFile = LogBytes();
  EXPECT_GT(longFile, static_cast<uintmax_t>(lock_->RestartBytes(kPageBytes)));
  EXPECT_TRUE(checkpointer->CheckpointNow());
  EXPECT_EQ(lock_->LogFrames(), 0);
  Write(*writer_, rows++);
  EXPECT_LE(lock_->LogFrames(), kMostFramesPerTransaction);
  EXPECT_LE(LogBytes(), static_cast<uintmax_t>(lock_->RestartBytes(kPageBytes))) << "was " << longFile;
  checkpointer.reset();
  ExpectEveryRow(rows);
}

TEST_F(WalCheckpointerTest, StoppingTheCheckpointerLetsAWaitingWriteGo) {
  auto checkpointer = StartCheckpointer(WalCheckpointer::Rounds::WhenAsked);
  ASSERT_TRUE(checkpointer);
  std::atomic<int> written{0};
  std::thread writing([&] {
    for (int i = 0; i < kRows; ++i, ++written) Write(*writer_, i);
  });
  EXPECT_TRUE(Eventually([&] { return lock_->Waits() == 1; }));
  // A store shutting down: its last writes go on without a bound rather than wait forever.
  checkpointer.reset();
  writing.join();
  EXPECT_EQ(written, kRows);
  EXPECT_EQ(lock_->Waits(), 1);
  ExpectEveryRow(kRows);
}

TEST_F(WalCheckpointerTest, TheLogStaysUnderItsBoundUnderNonstopWritesAndReadsAndNoRowIsLost) {
  auto checkpointer = StartCheckpointer(WalCheckpointer::Rounds::OnItsThread);
  ASSERT_TRUE(checkpointer);
  // Readers keep statements running against the log, as request threads do.
  std::atomic<bool> stop{false};
  std::vector<std::thread> readers;
  for (int i = 0; i < 2; ++i) {
    readers.emplace_back([&] {
      auto reader = Open();
      while (!stop) EXPECT_TRUE(reader->Run("SELECT COUNT(*), SUM(n) FROM t").ok);
    });
  }
  uintmax_t longest = 0;
  int longestFrames = 0;
  for (int i = 0; i < kRows; ++i) {
    Write(*writer_, i);
    longest = std::max(longest, LogBytes());
    longestFrames = std::max(longestFrames, lock_->LogFrames());
  }
  stop = true;
  for (auto& reader : readers) reader.join();
  checkpointer.reset();

  // Without restarts the log would hold every one of the 2,000 writes' pages. However rarely
  // the checkpoint thread got the processor, writes waited for it at the bound.
  EXPECT_LE(longestFrames, lock_->BoundFrames() + kMostFramesPerTransaction);
  EXPECT_LE(longest, BoundBytes()) << "the log grew to " << longest << " bytes";
  ExpectEveryRow(kRows);
}

}  // namespace
