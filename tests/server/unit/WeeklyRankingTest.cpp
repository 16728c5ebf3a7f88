// The in-memory weekly ranking against a real SQLite store: ranks and top rows follow the
// weekly order exactly (balance, then the earlier sync, then the id), local writes show at
// once, another server's writes show after a refresh, and a new week starts empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <random>

#include "SqliteStoreTest.h"
#include "engine/JsonRecord.h"
#include "server/Clock.h"
#include "server/Storage.h"
#include "server/TimeText.h"
#include "server/Token.h"
#include "server/WeeklyRanking.h"

namespace {

constexpr int kTop = 5;
const int64_t kWednesday = *server::ParseUtc("2024-03-06T12:00:00Z");

class WeeklyRankingTest : public servertest::SqliteStoreTest {
 protected:
  int64_t NewPlayer(server::Storage& storage) {
    return *storage.CreatePlayer("P", server::HashToken(std::to_string(next_++)), "", kWednesday);
  }

  // Stores a sync at `micros` the way the sync route does, and tells the ranking when given.
  void Sync(server::Storage& storage, int64_t id, int64_t balance, int64_t micros, server::WeeklyRanking* ranking) {
    server::SyncWrite write;
    write.playerId = id;
    write.device = "d";
    write.sequence = ++next_;
    write.username = "P" + std::to_string(id);
    write.balance = balance;
    write.publicRow = R"({"id":)" + std::to_string(id) + "}";
    write.nowMicros = micros;
    write.week = server::WeekStart(micros);
    ASSERT_EQ(storage.ApplySyncAndWait(write), server::SyncOutcome::Stored);
    if (ranking) ranking->Synced(id, balance, micros, write.week);
  }

  static std::vector<int64_t> TopIds(server::WeeklyRanking& ranking) {
    std::vector<int64_t> ids;
    for (const auto& row : engine::json::Json::parse("[" + **ranking.Top() + "]")) ids.push_back(row["id"].get<int64_t>());
    return ids;
  }

  int64_t next_ = 1;
};

TEST_F(WeeklyRankingTest, RanksFollowBalanceThenEarlierSyncThenId) {
  auto clock = server::Clock::Manual(kWednesday);
  server::WeeklyRanking ranking(*storage_, clock, kTop, int64_t{3600} * server::kMicrosPerSecond);
  struct Model {
    int64_t balance, micros, id;
  };
  std::vector<Model> model;
  std::mt19937 random(7);
  for (int i = 0; i < 40; ++i) {
    int64_t id = NewPlayer(*storage_);
    // Few distinct balances and sync times, so ties on both are common.
    int64_t balance = 100 * (random() % 4);
    int64_t micros = kWednesday - 1000 * (random() % 3);
    Sync(*storage_, id, balance, micros, &ranking);
    model.push_back({balance, micros, id});
  }
  // Some players sync again with another balance.
  for (int i = 0; i < 10; ++i) {
    auto& entry = model[random() % model.size()];
    entry.balance = 50 * (random() % 9);
    entry.micros = kWednesday + 1000 * i;
    Sync(*storage_, entry.id, entry.balance, entry.micros, &ranking);
  }
  std::sort(model.begin(), model.end(), [](const Model& a, const Model& b) {
    return std::tie(b.balance, a.micros, a.id) < std::tie(a.balance, b.micros, b.id);
  });
  for (size_t place = 0; place < model.size(); ++place)
    EXPECT_EQ(ranking.RankOf(model[place].id), static_cast<int64_t>(place + 1)) << "player " << model[place].id;
  std::vector<int64_t> expectedTop;
  for (int i = 0; i < kTop; ++i) expectedTop.push_back(model[i].id);
  EXPECT_EQ(TopIds(ranking), expectedTop);
  EXPECT_EQ(ranking.RankOf(999'999), 0);
}

TEST_F(WeeklyRankingTest, TopRowsFollowLocalWritesAtOnce) {
  auto clock = server::Clock::Manual(kWednesday);
  server::WeeklyRanking ranking(*storage_, clock, kTop, int64_t{3600} * server::kMicrosPerSecond);
  std::vector<int64_t> ids;
  for (int i = 0; i < 8; ++i) {
    ids.push_back(NewPlayer(*storage_));
    Sync(*storage_, ids.back(), 1000 - i, kWednesday, &ranking);
  }
  EXPECT_EQ(TopIds(ranking), (std::vector<int64_t>{ids[0], ids[1], ids[2], ids[3], ids[4]}));
  Sync(*storage_, ids[0], 1, kWednesday + 1, &ranking);  // the leader drops to last
  Sync(*storage_, ids[7], 5000, kWednesday + 2, &ranking);  // the last one leads
  EXPECT_EQ(TopIds(ranking), (std::vector<int64_t>{ids[7], ids[1], ids[2], ids[3], ids[4]}));
  EXPECT_EQ(ranking.RankOf(ids[0]), 8);

  ASSERT_TRUE(storage_->DeletePlayer(ids[1]));
  ranking.Removed(ids[1]);
  EXPECT_EQ(TopIds(ranking), (std::vector<int64_t>{ids[7], ids[2], ids[3], ids[4], ids[5]}));
  EXPECT_EQ(ranking.RankOf(ids[1]), 0);
  EXPECT_EQ(ranking.RankOf(ids[0]), 7);
}

// The cached top rows are rebuilt exactly when a change enters, leaves or moves inside them:
// after every one of many random syncs and removals they match a sorted model.
TEST_F(WeeklyRankingTest, CachedTopRowsMatchTheOrderAfterEveryChange) {
  auto clock = server::Clock::Manual(kWednesday);
  server::WeeklyRanking ranking(*storage_, clock, kTop, int64_t{3600} * server::kMicrosPerSecond);
  std::map<int64_t, std::pair<int64_t, int64_t>> model;  // id -> (balance, sync time)
  std::vector<int64_t> ids;
  for (int i = 0; i < 12; ++i) ids.push_back(NewPlayer(*storage_));
  auto expectedTop = [&] {
    std::vector<std::tuple<int64_t, int64_t, int64_t>> order;
    for (const auto& [id, entry] : model) order.emplace_back(-entry.first, entry.second, id);
    std::sort(order.begin(), order.end());
    std::vector<int64_t> top;
    for (size_t i = 0; i < order.size() && i < static_cast<size_t>(kTop); ++i) top.push_back(std::get<2>(order[i]));
    return top;
  };
  std::mt19937 random(11);
  for (int step = 0; step < 300; ++step) {
    int64_t id = ids[random() % ids.size()];
    if (random() % 10 == 0 && model.count(id)) {
      ASSERT_TRUE(storage_->DeletePlayer(id));
      ranking.Removed(id);
      model.erase(id);
      ids.erase(std::find(ids.begin(), ids.end(), id));
      ids.push_back(NewPlayer(*storage_));
    } else {
      int64_t balance = 100 * (random() % 6);
      int64_t micros = kWednesday + step;
      Sync(*storage_, id, balance, micros, &ranking);
      model[id] = {balance, micros};
    }
    ASSERT_EQ(TopIds(ranking), expectedTop()) << "after step " << step;
  }
}

// The leaderboard is answered on an event loop only when no read of the store is due.
TEST_F(WeeklyRankingTest, TellsWhenAReadWouldTouchTheStore) {
  auto clock = server::Clock::Manual(kWednesday);
  constexpr int64_t kRefresh = 50'000;
  server::WeeklyRanking ranking(*storage_, clock, kTop, kRefresh, 20 * kRefresh);
  EXPECT_FALSE(ranking.AnswersFromMemory());  // nothing loaded yet
  int64_t first = NewPlayer(*storage_);
  Sync(*storage_, first, 500, clock.NowMicros(), &ranking);
  ASSERT_TRUE(ranking.Top());
  EXPECT_TRUE(ranking.AnswersFromMemory());

  int64_t second = NewPlayer(*storage_);
  Sync(*storage_, second, 900, clock.NowMicros(), &ranking);
  EXPECT_FALSE(ranking.AnswersFromMemory());  // the top rows changed: they are read again
  ASSERT_TRUE(ranking.Top());
  EXPECT_TRUE(ranking.AnswersFromMemory());

  clock.Advance(2 * kRefresh);
  EXPECT_FALSE(ranking.AnswersFromMemory());  // a refresh is due
  ASSERT_TRUE(ranking.RankOf(first));
  ASSERT_TRUE(ranking.Top());
  EXPECT_TRUE(ranking.AnswersFromMemory());
}

TEST_F(WeeklyRankingTest, AnotherServersWritesShowAfterARefresh) {
  auto clock = server::Clock::Manual(kWednesday);
  constexpr int64_t kRefresh = 50'000;
  server::WeeklyRanking ranking(*storage_, clock, kTop, kRefresh, 20 * kRefresh);
  int64_t local = NewPlayer(*storage_);
  Sync(*storage_, local, 500, clock.NowMicros(), &ranking);
  EXPECT_EQ(ranking.RankOf(local), 1);

  std::string error;
  auto otherServer = server::OpenStorage(url_, 1, &error);
  ASSERT_TRUE(otherServer) << error;
  int64_t remote = NewPlayer(*otherServer);
  int64_t gone = NewPlayer(*otherServer);
  Sync(*otherServer, remote, 900, clock.NowMicros(), nullptr);
  Sync(*otherServer, gone, 700, clock.NowMicros(), nullptr);
  clock.Advance(2 * kRefresh);
  EXPECT_EQ(ranking.RankOf(remote), 1);
  EXPECT_EQ(ranking.RankOf(gone), 2);
  EXPECT_EQ(ranking.RankOf(local), 3);
  EXPECT_EQ(TopIds(ranking), (std::vector<int64_t>{remote, gone, local}));

  // Another server's deletion shows after the next full reload.
  ASSERT_TRUE(otherServer->DeletePlayer(gone));
  clock.Advance(22 * kRefresh);
  EXPECT_EQ(ranking.RankOf(gone), 0);
  EXPECT_EQ(ranking.RankOf(local), 2);
  EXPECT_EQ(TopIds(ranking), (std::vector<int64_t>{remote, local}));
}

TEST_F(WeeklyRankingTest, ANewWeekStartsEmptyAtMondayMidnight) {
  int64_t sundayLate = *server::ParseUtc("2024-03-10T23:59:59Z") + 700'000;
  auto clock = server::Clock::Manual(sundayLate);
  server::WeeklyRanking ranking(*storage_, clock, kTop, int64_t{3600} * server::kMicrosPerSecond);
  int64_t id = NewPlayer(*storage_);
  Sync(*storage_, id, 500, sundayLate, &ranking);
  EXPECT_EQ(ranking.RankOf(id), 1);
  clock.Advance(400'000);
  EXPECT_EQ(ranking.Week(), *server::ParseUtc("2024-03-11T00:00:00Z"));
  EXPECT_EQ(ranking.RankOf(id), 0);
  EXPECT_EQ(**ranking.Top(), "");
}

}  // namespace
