// Which players synced on which UTC day, gathered in memory and handed out for writing in
// groups: the console's "players active" count reads the rows, and one write every few seconds
// keeps the sync writers' transactions as they were. Each server writes its own rows; the
// table's key folds what several servers saw of one player into one row.
#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_set>
#include <utility>
#include <vector>

namespace server {

class ActivityDays {
 public:
  static constexpr int64_t kWriteEverySeconds = 10;

  using Row = std::pair<int64_t, int64_t>;  // day (days since the epoch, UTC), player id

  // A stored sync of `playerId` at `nowMicros`.
  void Seen(int64_t playerId, int64_t nowMicros);
  // The rows not yet handed out, once kWriteEverySeconds have passed since the last hand-out
  // (or the day changed); otherwise none.
  std::vector<Row> TakeDue(int64_t nowMicros);
  // Every row not yet handed out, now.
  std::vector<Row> TakeAll();

 private:
  std::mutex mutex_;  // guards everything below; taken by the sync writers' answers
  int64_t day_ = -1;
  std::unordered_set<int64_t> seenToday_;  // every player handed out or pending today
  std::vector<Row> pending_;
  int64_t lastTakenMicros_ = 0;
};

}  // namespace server
