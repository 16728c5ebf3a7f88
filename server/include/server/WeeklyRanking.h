// The current week's ranking held in memory, so a leaderboard read costs no database query:
// an order-statistics tree of (balance, last sync, id) keys answers any player's rank in
// O(log n), and the top rows' public JSON is cached until a write touches them. Writes made by
// this process are applied at once; the whole ranking is reloaded from the store at most once
// per refresh interval, which brings in writes made by other servers on the same database.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/Clock.h"
#include "server/Storage.h"

namespace server {

class WeeklyRanking {
 public:
  using Rows = std::shared_ptr<const std::vector<std::string>>;

  WeeklyRanking(Storage& storage, const Clock& clock, int topRows, int64_t refreshMicros = kMicrosPerRefresh);
  ~WeeklyRanking();
  WeeklyRanking(const WeeklyRanking&) = delete;
  WeeklyRanking& operator=(const WeeklyRanking&) = delete;

  // The week being ranked now (Monday 00:00 UTC, in microseconds).
  int64_t Week() const;
  // 1-based rank of the player in the current week, 0 when it has not synced in it; nullopt
  // when the ranking could not be loaded from the store.
  std::optional<int64_t> RankOf(int64_t playerId);
  // The public rows (JSON texts) of the first `topRows` players, best first.
  std::optional<Rows> Top();

  // A sync of this process was stored.
  void Synced(int64_t playerId, int64_t balance, int64_t syncMicros, int64_t week);
  // A player's public row changed without a sync (a sign-in linked its account).
  void RowChanged(int64_t playerId);
  void Removed(int64_t playerId);

 private:
  static constexpr int64_t kMicrosPerRefresh = 1'000'000;
  struct Ranked;
  struct Change {
    int64_t playerId;
    std::optional<RankKey> key;  // empty for a removal
    int64_t week;                // of the sync
  };

  // Makes the ranking current: loads it for a new week (waiting), or reloads it when older
  // than the refresh interval (one caller does it, the others go on with the old one).
  bool Fresh();
  bool Reload(int64_t week);
  // Applies a change to `ranked`; true when it touched the top rows. Needs mutex_.
  bool Apply(Ranked& ranked, const Change& change) const;
  void Record(const Change& change);

  Storage& storage_;
  const Clock& clock_;
  const int topRows_;
  const int64_t refreshMicros_;

  std::mutex reloadMutex_;  // one reload at a time
  mutable std::mutex mutex_;  // guards everything below
  std::unique_ptr<Ranked> ranked_;
  int64_t loadedAt_ = 0;
  bool reloading_ = false;
  std::vector<Change> duringReload_;  // changes made while a reload reads the store
  Rows top_;
  uint64_t topVersion_ = 0;  // grows with every change to the top rows
  uint64_t topBuiltFrom_ = ~uint64_t{0};
  std::mutex topMutex_;  // one rebuild of the top rows at a time
};

}  // namespace server
