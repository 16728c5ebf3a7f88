// Transactions batched into one commit: each caller's body keeps its writes or loses them alone,
// however many callers share the batch, and the caller learns which.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "ServerProcess.h"
#include "server/SqliteConnection.h"
#include "server/TransactionBatcher.h"

namespace {

class TransactionBatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = servertest::MakeTempDir();
    std::string error;
    auto lock = std::make_shared<server::SqliteWriteLock>();
    pool_ = std::make_unique<server::ConnectionPool>(
        [this, lock](std::string* e) { return server::OpenSqlite(dir_ + "/batch.db", lock, e); }, 4, &error);
    ASSERT_TRUE(pool_->Ready()) << error;
    ASSERT_TRUE(pool_->Borrow()->Run("CREATE TABLE kept (k INTEGER PRIMARY KEY)", {}).ok);
  }
  void TearDown() override {
    pool_.reset();
    servertest::RemoveTree(dir_);
  }

  std::vector<int64_t> Kept() {
    std::vector<int64_t> keys;
    for (const auto& row : pool_->Borrow()->Run("SELECT k FROM kept ORDER BY k", {}).rows) keys.push_back(std::stoll(row[0]));
    return keys;
  }

  std::string dir_;
  std::unique_ptr<server::ConnectionPool> pool_;
};

// Callers at once, each body writing two rows and then keeping them, refusing them, or failing
// on a statement after them: only the kept bodies' rows stay, and each caller is told so.
TEST_F(TransactionBatcherTest, EachBodyKeepsOrLosesItsOwnWritesAlone) {
  enum Ending { Keeps, Refuses, Fails };
  constexpr int kCallers = 12;
  constexpr int kBodies = 30;
  std::vector<int64_t> expected;
  for (int64_t n = 0; n < kCallers * kBodies; ++n)
    if (n % 3 == Keeps) expected.insert(expected.end(), {2 * n, 2 * n + 1});
  std::atomic<int> wrongAnswers{0};
  {
    server::TransactionBatcher batcher(*pool_);
    std::vector<std::thread> callers;
    for (int c = 0; c < kCallers; ++c) {
      callers.emplace_back([&, c] {
        for (int b = 0; b < kBodies; ++b) {
          const int64_t n = c * kBodies + b;
          const auto ending = static_cast<Ending>(n % 3);
          const bool ok = batcher.Run([&](server::SqlConnection& db) {
            if (!db.Run("INSERT INTO kept (k) VALUES ($1)", {2 * n}).ok) return false;
            if (!db.Run("INSERT INTO kept (k) VALUES ($1)", {2 * n + 1}).ok) return false;
            if (ending == Fails) return db.Run("INSERT INTO kept (k) VALUES ($1)", {2 * n}).ok;  // a duplicate key
            return ending == Keeps;
          });
          if (ok != (ending == Keeps)) ++wrongAnswers;
        }
      });
    }
    for (auto& caller : callers) caller.join();
  }
  EXPECT_EQ(wrongAnswers, 0);
  EXPECT_EQ(Kept(), expected);
}

}  // namespace
