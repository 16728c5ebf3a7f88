// Filling the token cache from the store at start: every token, in pages, with the accounts of
// the linked players.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "SqliteStoreTest.h"
#include "server/SqlPlayers.h"
#include "server/SqliteConnection.h"

namespace {

using server::TokenAge;

class TokenPreloadTest : public servertest::SqliteStoreTest {
 protected:
  // More players than two pages of a preload, every second one linked; the digest of player
  // N's token is N in 64 hex digits.
  static constexpr int kPlayers = 25'000;

  void SetUp() override {
    SqliteStoreTest::SetUp();
    std::string error;
    pool_ = std::make_unique<server::ConnectionPool>(
        [this](std::string* e) {
          return server::OpenSqlite(dir_ + "/store.db", std::make_shared<server::SqliteWriteLock>(), e);
        },
        2, &error);
    ASSERT_TRUE(pool_->Ready()) << error;
    auto db = pool_->Borrow();
    for (const char* sql : {
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 25000)"
             " INSERT INTO players (username, created_at) SELECT 'Guest', 0 FROM n",
             "UPDATE players SET account = 'acct-' || id WHERE id % 2 = 0",
             "INSERT INTO tokens (hash, player_id, device, created_at) SELECT printf('%064x', id), id, 'd', 0 FROM players",
         }) {
      ASSERT_TRUE(db->Run(sql, {}).ok) << sql;
    }
  }

  static std::string DigestOf(int64_t playerId) {
    char text[65];
    std::snprintf(text, sizeof text, "%064llx", static_cast<unsigned long long>(playerId));
    return text;
  }

  // Waits for the preload to have filled `cache` with `size` entries, a minute at most.
  static bool Filled(server::TokenCache& cache, size_t size) {
    for (int i = 0; i < 600 && cache.Size() < size; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return cache.Size() == size;
  }

  std::unique_ptr<server::ConnectionPool> pool_;
};

TEST_F(TokenPreloadTest, HoldsEveryTokenWithItsPlayersAccount) {
  server::TokenCache cache;
  server::SqlPlayers players(*pool_, cache);
  players.StartPreload();
  ASSERT_TRUE(Filled(cache, kPlayers));
  for (int64_t id : {1, 2, 9'999, 10'000, 10'001, 20'000, 24'999, 25'000}) {
    auto holder = cache.Find(DigestOf(id), TokenAge::Any);
    ASSERT_TRUE(holder) << id;
    EXPECT_EQ(holder->playerId, id);
    EXPECT_EQ(holder->account, id % 2 == 0 ? "acct-" + std::to_string(id) : "") << id;
  }
}

}  // namespace
