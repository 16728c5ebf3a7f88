// The operator console's daily figures in a real SQLite store: players active by their stored
// syncs (once a day each, however often they sync, written in groups), new players and the
// players' feedback, per UTC day over the window, the days without any shown as zeros. A read
// writes what this server saw first.
#include <gtest/gtest.h>

#include <future>

#include "SqliteStoreTest.h"
#include "server/ActivityDays.h"
#include "server/TimeText.h"

namespace {

using DailyActivityTest = servertest::SqliteStoreTest;
using server::kMicrosPerDay;
using server::kMicrosPerSecond;

constexpr int64_t kDay = 19788;  // 2024-03-06
constexpr int64_t kNoon = kDay * kMicrosPerDay + 12 * 3600 * kMicrosPerSecond;

server::SyncOutcome Sync(server::Storage& storage, int64_t player, int64_t sequence, int64_t nowMicros) {
  server::SyncWrite sync;
  sync.playerId = player;
  sync.device = "d";
  sync.sequence = sequence;
  sync.username = "p";
  sync.nowMicros = nowMicros;
  std::promise<server::SyncOutcome> outcome;
  storage.ApplySync(sync, [&](server::SyncOutcome o) { outcome.set_value(o); });
  return outcome.get_future().get();
}

TEST_F(DailyActivityTest, CountsEachDayOverTheWindow) {
  auto ana = storage_->CreatePlayer("ana", "hash-a", "d", kNoon - 2 * kMicrosPerDay).value();
  auto bob = storage_->CreatePlayer("bob", "hash-b", "d", kNoon).value();
  storage_->CreatePlayer("old", "hash-c", "d", kNoon - 40 * kMicrosPerDay).value();  // before the window
  server::FeedbackRecord note{"1", "ana", "a message of the player", "", "", 0};
  ASSERT_TRUE(storage_->AddFeedback(ana, note, kNoon - kMicrosPerDay));
  ASSERT_TRUE(storage_->AddFeedback(ana, note, kNoon));
  ASSERT_TRUE(storage_->AddOperatorMessage(ana, "the operator's answer", kNoon));  // not counted

  ASSERT_EQ(Sync(*storage_, ana, 1, kNoon - kMicrosPerDay), server::SyncOutcome::Stored);
  ASSERT_EQ(Sync(*storage_, ana, 2, kNoon), server::SyncOutcome::Stored);
  ASSERT_EQ(Sync(*storage_, ana, 3, kNoon + kMicrosPerSecond), server::SyncOutcome::Stored);  // same day
  ASSERT_EQ(Sync(*storage_, bob, 1, kNoon + 2 * kMicrosPerSecond), server::SyncOutcome::Stored);
  ASSERT_EQ(Sync(*storage_, bob, 1, kNoon + 5 * kMicrosPerSecond), server::SyncOutcome::Stale);  // not stored

  auto days = storage_->Activity(kNoon + 30 * kMicrosPerSecond, 30).value();
  ASSERT_EQ(days.size(), 30u);
  EXPECT_EQ(days.front().day, kDay - 29);
  EXPECT_EQ(days.back().day, kDay);
  struct Expected {
    int back;  // days before the last
    int64_t active, newPlayers, feedback;
  } expected[] = {{0, 2, 1, 1}, {1, 1, 0, 1}, {2, 0, 1, 0}, {3, 0, 0, 0}, {29, 0, 0, 0}};
  for (const auto& e : expected) {
    const auto& day = days[days.size() - 1 - static_cast<size_t>(e.back)];
    EXPECT_EQ(day.active, e.active) << e.back;
    EXPECT_EQ(day.newPlayers, e.newPlayers) << e.back;
    EXPECT_EQ(day.feedback, e.feedback) << e.back;
  }

}

TEST(ActivityDays, HandsOutEachPlayerOnceADayInGroups) {
  server::ActivityDays days;
  days.Seen(1, kNoon);
  EXPECT_EQ(days.TakeDue(kNoon).size(), 1u);  // the first group at once
  days.Seen(1, kNoon + kMicrosPerSecond);     // already handed out today
  days.Seen(2, kNoon + kMicrosPerSecond);
  EXPECT_TRUE(days.TakeDue(kNoon + kMicrosPerSecond).empty());  // too soon
  auto rows = days.TakeDue(kNoon + server::ActivityDays::kWriteEverySeconds * kMicrosPerSecond);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (server::ActivityDays::Row{kDay, 2}));
  days.Seen(1, kNoon + kMicrosPerDay);  // a new day counts the player again
  EXPECT_EQ(days.TakeDue(kNoon + kMicrosPerDay).size(), 1u);
  days.Seen(3, kNoon + kMicrosPerDay);
  EXPECT_EQ(days.TakeAll().size(), 1u);  // at once, for a read or the end
}

}  // namespace
