// The current week's ranking held in memory, so a leaderboard read costs no database query:
// an order-statistics tree of (balance, last sync, id) keys answers any player's rank in
// O(log n), and the top rows' public JSON is cached until a write touches them. Writes made by
// this process are queued by the sync writer and applied by the next call that reads the
// ranking or takes a sync, so the writer never waits for the tree. Writes made by other servers on the same database come in
// by a refresh at most once per refresh interval (the rows synced since the last one), and a
// full reload at most once per reload interval also brings in their deletions. Players the
// operator took off the ranking are kept aside with their keys (every read leaves them out) and
// come back when put back; other servers learn of both with their next refresh.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/Clock.h"
#include "server/Storage.h"

namespace server {

class WeeklyRanking {
 public:
  static constexpr int64_t kRefreshMicros = 1'000'000;
  static constexpr int64_t kFullReloadMicros = 30'000'000;
  // How far before the last refresh the next one looks: a sync takes its time before it
  // commits, so a row may land with a time slightly in the past.
  static constexpr int64_t kRefreshOverlapMicros = 2'000'000;

  WeeklyRanking(Storage& storage, const Clock& clock, int topRows, int64_t refreshMicros = kRefreshMicros,
                int64_t fullReloadMicros = kFullReloadMicros);
  ~WeeklyRanking();
  WeeklyRanking(const WeeklyRanking&) = delete;
  WeeklyRanking& operator=(const WeeklyRanking&) = delete;

  // The week being ranked now (Monday 00:00 UTC, in microseconds).
  int64_t Week() const;
  // 1-based rank of the player in the current week, 0 when it has not synced in it; nullopt
  // when the ranking could not be loaded from the store.
  std::optional<int64_t> RankOf(int64_t playerId);
  // The public rows (JSON texts) of the first `topRows` players, best first, joined by commas.
  std::optional<std::shared_ptr<const std::string>> Top();
  // True when RankOf and Top would now answer from memory without reading the store: this week
  // is loaded and fresh (or another caller is refreshing it) and the top rows are cached. A
  // refresh may still fall due in between.
  bool AnswersFromMemory();

  // A sync of this process was stored: queued, at little cost to the caller.
  void Synced(int64_t playerId, int64_t balance, int64_t syncMicros, int64_t week);
  // Applies the changes queued so far. Every read does it first, so a read sees every change
  // queued before it; a caller with time to spare does it so the queue stays short.
  void ApplyQueued();
  // A player's public row changed without a sync (a sign-in linked its account).
  void RowChanged(int64_t playerId);
  void Removed(int64_t playerId);
  // The operator took the player off the ranking (`ranked` false) or put it back, as stored.
  void RankingChanged(int64_t playerId, bool ranked);

 private:
  struct Ranked;
  struct Change {
    int64_t playerId;
    std::optional<RankKey> key;  // empty for a removal
    int64_t week;                // of the sync
    std::optional<bool> ranked;  // set for the operator's change, which carries no key
  };

  // Makes the ranking current: loads it for a new week (waiting), or refreshes it when older
  // than the refresh interval (one caller does it, the others go on with what is there).
  bool Fresh();
  // Reads the week's keys synced since `sinceMicros` (all of them for a full reload) and
  // merges them in, then the changes this process made meanwhile.
  bool Load(int64_t week, bool full, int64_t sinceMicros);
  // Applies the keys read from the store to the ranking; true when they touched the top rows.
  bool Merge(const std::vector<RankKey>& keys, int64_t week);
  // Removes the players missing from `byPlayer` (sorted by player id), as another server
  // deleted them; true when that touched the top rows. Needs mutex_.
  bool RemoveMissing(Ranked& ranked, const std::vector<RankKey>& byPlayer) const;
  // Applies a change to `ranked`; true when it touched the top rows. Needs mutex_.
  bool Apply(Ranked& ranked, const Change& change) const;
  // Takes a player off the ranking, its key kept aside, or puts it back; true when that touched
  // the top rows. Needs mutex_.
  bool ApplyRanking(Ranked& ranked, int64_t playerId, bool rankedNow) const;
  // Puts back the players kept aside that are missing from `unranked` (a full read of those
  // taken off): another server put them back. Needs mutex_.
  bool RankMissing(Ranked& ranked, const std::vector<RankingChange>& unranked) const;
  void Record(const Change& change);
  void ApplyQueuedLocked();  // needs mutex_

  Storage& storage_;
  const Clock& clock_;
  const int topRows_;
  const int64_t refreshMicros_;
  const int64_t fullReloadMicros_;

  std::mutex loadMutex_;  // one load or refresh at a time
  // Guards everything below; readers share it, so leaderboard reads on several loops at once
  // never wait for each other.
  mutable std::shared_mutex mutex_;
  std::unique_ptr<Ranked> ranked_;
  int64_t reloadedAt_ = 0;   // start of the last full reload
  int64_t refreshedAt_ = 0;  // start of the last reload or refresh
  bool loading_ = false;
  std::vector<Change> duringLoad_;  // changes made while a load reads the store
  std::shared_ptr<const std::string> top_;
  uint64_t topVersion_ = 0;  // grows with every change to the top rows
  uint64_t topBuiltFrom_ = ~uint64_t{0};
  std::mutex topMutex_;  // one rebuild of the top rows at a time
  // Taken after mutex_ when both are: the queue is applied in the order it was filled.
  std::mutex queueMutex_;
  std::vector<Change> queued_;
};

}  // namespace server
