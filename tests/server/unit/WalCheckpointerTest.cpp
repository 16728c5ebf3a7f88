// The background checkpointer of a SQLite store: under nonstop writes and reads the log is
// started over again and again instead of growing without end, and no committed row is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "ServerProcess.h"
#include "server/SqliteConnection.h"
#include "server/WalCheckpointer.h"

namespace {

constexpr int kRows = 1000;
constexpr int kRestartFrames = 64;
// Each write changes a row of a few hundred bytes in a table of a thousand pages or so, so
// without restarts the log would hold thousands of 4 KiB frames.
const std::string kPadding(900, 'x');

class WalCheckpointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = servertest::MakeTempDir();
    path_ = dir_ + "/wal.db";
  }
  void TearDown() override { servertest::RemoveTree(dir_); }

  std::unique_ptr<server::SqlConnection> Open() {
    std::string error;
    auto db = server::OpenSqlite(path_, lock_, &error);
    EXPECT_TRUE(db) << error;
    return db;
  }
  uintmax_t LogBytes() const {
    std::error_code code;
    auto size = std::filesystem::file_size(path_ + "-wal", code);
    return code ? 0 : size;
  }

  std::string dir_;
  std::string path_;
  std::shared_ptr<std::mutex> lock_ = std::make_shared<std::mutex>();
};

TEST_F(WalCheckpointerTest, TheLogStaysShortUnderNonstopWritesAndNoRowIsLost) {
  auto writer = Open();
  ASSERT_TRUE(writer);
  ASSERT_TRUE(writer->Run("CREATE TABLE t (id INTEGER PRIMARY KEY, n BIGINT NOT NULL, pad TEXT NOT NULL)").ok);
  std::string error;
  auto checkpointer = server::WalCheckpointer::Start(path_, lock_, &error, kRestartFrames);
  ASSERT_TRUE(checkpointer) << error;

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
  for (int i = 0; i < kRows; ++i) {
    ASSERT_TRUE(writer->Begin(&error)) << error;
    ASSERT_TRUE(writer->Run("INSERT INTO t (n, pad) VALUES ($1, $2)", {int64_t{i}, kPadding}).ok);
    // Rewrites an older row too, so the writes spread over the whole table.
    ASSERT_TRUE(writer->Run("UPDATE t SET n = n + 1, pad = $2 WHERE id = $1", {int64_t{1 + i / 2}, kPadding}).ok);
    ASSERT_TRUE(writer->Commit(&error)) << error;
    checkpointer->Committed();
    longest = std::max(longest, LogBytes());
  }
  stop = true;
  for (auto& reader : readers) reader.join();
  checkpointer.reset();

  // A log that never restarted would hold every one of the 2,000 writes' pages.
  EXPECT_LT(longest, uintmax_t{4} << 20) << "the log grew to " << longest << " bytes";
  auto count = writer->Run("SELECT COUNT(*), SUM(n) FROM t");
  ASSERT_TRUE(count.ok);
  int64_t expectedSum = int64_t{kRows} * (kRows - 1) / 2 + kRows;  // every row's n, plus one per update
  EXPECT_EQ(count.rows[0][0], std::to_string(kRows));
  EXPECT_EQ(count.rows[0][1], std::to_string(expectedSum));
  writer.reset();
  auto reopened = Open();
  auto check = reopened->Run("PRAGMA integrity_check");
  ASSERT_TRUE(check.ok);
  EXPECT_EQ(check.rows[0][0], "ok");
}

}  // namespace
