// Players seen per day: a set for today, cleared at midnight UTC, and the rows still to write.
#include "server/ActivityDays.h"

#include "server/TimeText.h"

namespace server {

void ActivityDays::Seen(int64_t playerId, int64_t nowMicros) {
  int64_t day = nowMicros / kMicrosPerDay;
  std::lock_guard lock(mutex_);
  if (day != day_) {
    day_ = day;
    seenToday_.clear();
  }
  if (seenToday_.insert(playerId).second) pending_.emplace_back(day, playerId);
}

std::vector<ActivityDays::Row> ActivityDays::TakeDue(int64_t nowMicros) {
  std::lock_guard lock(mutex_);
  bool newDay = !pending_.empty() && pending_.back().first != nowMicros / kMicrosPerDay;
  if (pending_.empty() || (!newDay && nowMicros - lastTakenMicros_ < kWriteEverySeconds * kMicrosPerSecond)) return {};
  lastTakenMicros_ = nowMicros;
  std::vector<Row> rows;
  rows.swap(pending_);
  return rows;
}

std::vector<ActivityDays::Row> ActivityDays::TakeAll() {
  std::lock_guard lock(mutex_);
  std::vector<Row> rows;
  rows.swap(pending_);
  return rows;
}

}  // namespace server
