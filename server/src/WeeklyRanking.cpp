// The in-memory weekly ranking on GCC's order-statistics tree (policy-based data structures).
#include "server/WeeklyRanking.h"

#include <algorithm>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <unordered_map>

#include "engine/JsonRecord.h"
#include "server/PlayerView.h"
#include "server/TimeText.h"

namespace server {
namespace {

struct RankOrder {
  bool operator()(const RankKey& a, const RankKey& b) const {
    if (a.balance != b.balance) return a.balance > b.balance;
    if (a.lastSyncMicros != b.lastSyncMicros) return a.lastSyncMicros < b.lastSyncMicros;
    return a.playerId < b.playerId;
  }
};

using RankTree = __gnu_pbds::tree<RankKey, __gnu_pbds::null_type, RankOrder, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;

}  // namespace

struct WeeklyRanking::Ranked {
  int64_t week = -1;
  RankTree tree;
  std::unordered_map<int64_t, RankKey> keys;  // by player id
  // Players taken off the ranking, with their key of this week once they have one.
  std::unordered_map<int64_t, std::optional<RankKey>> unranked;
  // The last key of the top rows, none while there are fewer players: a key is in the top
  // rows when it does not rank below this one, which spares a tree walk per change.
  std::optional<RankKey> cutoff;

  void FindCutoff(int topRows) {
    cutoff.reset();
    if (tree.size() >= static_cast<size_t>(topRows)) cutoff = *tree.find_by_order(topRows - 1);
  }
  bool InTop(const RankKey& key) const { return !cutoff || !RankOrder()(*cutoff, key); }
};

WeeklyRanking::WeeklyRanking(Storage& storage, const Clock& clock, int topRows, int64_t refreshMicros,
                             int64_t fullReloadMicros)
    : storage_(storage),
      clock_(clock),
      topRows_(topRows),
      refreshMicros_(refreshMicros),
      fullReloadMicros_(fullReloadMicros),
      ranked_(std::make_unique<Ranked>()) {}

WeeklyRanking::~WeeklyRanking() = default;

int64_t WeeklyRanking::Week() const { return WeekStart(clock_.NowMicros()); }

bool WeeklyRanking::Fresh() {
  int64_t now = clock_.NowMicros();
  int64_t week = WeekStart(now);
  bool loaded;
  {
    std::shared_lock lock(mutex_);
    loaded = ranked_->week == week;
    if (loaded && now - refreshedAt_ < refreshMicros_) return true;
  }
  // A stale ranking of this week is refreshed by one caller while the others answer from it;
  // the first reader of a new week waits for its load.
  std::unique_lock load(loadMutex_, std::defer_lock);
  if (!loaded) {
    load.lock();
  } else if (!load.try_lock()) {
    return true;
  }
  bool full;
  int64_t since;
  {
    std::shared_lock lock(mutex_);
    now = clock_.NowMicros();
    if (ranked_->week == week && now - refreshedAt_ < refreshMicros_) return true;
    full = ranked_->week != week || now - reloadedAt_ >= fullReloadMicros_;
    since = refreshedAt_ - kRefreshOverlapMicros;
  }
  if (Load(week, full, full ? 0 : since)) return true;
  std::shared_lock lock(mutex_);
  return ranked_->week == week;  // a failed refresh keeps serving the week already loaded
}

bool WeeklyRanking::Load(int64_t week, bool full, int64_t sinceMicros) {
  bool newWeek;
  {
    std::lock_guard lock(mutex_);
    loading_ = true;
    duringLoad_.clear();
    newWeek = ranked_->week != week;
  }
  int64_t startedAt = clock_.NowMicros();
  auto keys = storage_.WeekKeys(week, sinceMicros);
  // Read after the keys: a player taken off in between is kept aside all the same.
  auto rankingChanges = keys ? storage_.RankingChanges(sinceMicros) : std::nullopt;
  if (!rankingChanges) keys.reset();
  // Only a new week is built afresh; a reload of the week merges into the ranking in place,
  // so that a second whole ranking never lives beside the first.
  std::unique_ptr<Ranked> fresh;
  bool touchedTop = false;
  if (keys && newWeek) {
    fresh = std::make_unique<Ranked>();
    fresh->week = week;
    fresh->keys.reserve(keys->size());
    for (const auto& change : *rankingChanges) fresh->unranked.emplace(change.playerId, std::nullopt);
    for (const auto& key : *keys) {
      if (auto aside = fresh->unranked.find(key.playerId); aside != fresh->unranked.end()) {
        aside->second = key;
        continue;
      }
      fresh->tree.insert(key);
      fresh->keys.emplace(key.playerId, key);
    }
    fresh->FindCutoff(topRows_);
  } else if (keys) {
    touchedTop = Merge(*keys, week);
    {
      std::lock_guard lock(mutex_);
      for (const auto& change : *rankingChanges)
        touchedTop = ApplyRanking(*ranked_, change.playerId, change.ranked) || touchedTop;
      if (full) touchedTop = RankMissing(*ranked_, *rankingChanges) || touchedTop;
    }
    if (full)
      std::sort(keys->begin(), keys->end(), [](const RankKey& a, const RankKey& b) { return a.playerId < b.playerId; });
  }
  {
    std::lock_guard lock(mutex_);
    loading_ = false;
    if (!keys) return false;
    if (newWeek) {
      std::swap(ranked_, fresh);
      touchedTop = true;
    } else if (full) {
      touchedTop = RemoveMissing(*ranked_, *keys) || touchedTop;
    }
    if (full) reloadedAt_ = startedAt;
    // Changes of this process that committed while the store was read may be missing from
    // what was read, or be undone by an older row of it.
    for (const auto& change : duringLoad_) {
      if (!change.key || change.week == week) touchedTop = Apply(*ranked_, change) || touchedTop;
    }
    duringLoad_.clear();
    refreshedAt_ = startedAt;
    if (touchedTop) ++topVersion_;
  }
  fresh.reset();  // the old ranking is freed outside the lock: readers need not wait for it
  return true;
}

bool WeeklyRanking::Merge(const std::vector<RankKey>& keys, int64_t week) {
  // A slice at a time, so that syncs and reads wait for one slice, not for the whole week.
  constexpr size_t kSlice = 10'000;
  bool touchedTop = false;
  for (size_t start = 0; start < keys.size(); start += kSlice) {
    std::lock_guard lock(mutex_);
    for (size_t i = start; i < std::min(keys.size(), start + kSlice); ++i)
      touchedTop = Apply(*ranked_, Change{keys[i].playerId, keys[i], week, std::nullopt}) || touchedTop;
  }
  return touchedTop;
}

bool WeeklyRanking::RemoveMissing(Ranked& ranked, const std::vector<RankKey>& byPlayer) const {
  std::vector<int64_t> missing;
  for (const auto& [playerId, key] : ranked.keys) {
    bool found = std::binary_search(byPlayer.begin(), byPlayer.end(), key,
                                    [](const RankKey& a, const RankKey& b) { return a.playerId < b.playerId; });
    if (!found) missing.push_back(playerId);
  }
  bool touchedTop = false;
  for (int64_t playerId : missing)
    touchedTop = Apply(ranked, Change{playerId, std::nullopt, 0, std::nullopt}) || touchedTop;
  return touchedTop;
}

bool WeeklyRanking::RankMissing(Ranked& ranked, const std::vector<RankingChange>& unranked) const {
  std::vector<int64_t> back;
  for (const auto& [playerId, key] : ranked.unranked) {
    bool found = std::any_of(unranked.begin(), unranked.end(),
                             [playerId](const RankingChange& change) { return change.playerId == playerId; });
    if (!found) back.push_back(playerId);
  }
  bool touchedTop = false;
  for (int64_t playerId : back) touchedTop = ApplyRanking(ranked, playerId, true) || touchedTop;
  return touchedTop;
}

bool WeeklyRanking::ApplyRanking(Ranked& ranked, int64_t playerId, bool rankedNow) const {
  auto aside = ranked.unranked.find(playerId);
  if (rankedNow) {
    if (aside == ranked.unranked.end()) return false;
    std::optional<RankKey> key = aside->second;
    ranked.unranked.erase(aside);
    return key && Apply(ranked, Change{playerId, key, ranked.week, std::nullopt});
  }
  if (aside != ranked.unranked.end()) return false;
  auto known = ranked.keys.find(playerId);
  if (known == ranked.keys.end()) {
    ranked.unranked.emplace(playerId, std::nullopt);
    return false;
  }
  RankKey key = known->second;
  bool touchesTop = Apply(ranked, Change{playerId, std::nullopt, 0, std::nullopt});
  ranked.unranked.emplace(playerId, key);
  return touchesTop;
}

bool WeeklyRanking::Apply(Ranked& ranked, const Change& change) const {
  if (change.ranked) return ApplyRanking(ranked, change.playerId, *change.ranked);
  // A player kept aside keeps its latest key aside, and leaves with its deletion.
  if (auto aside = ranked.unranked.find(change.playerId); aside != ranked.unranked.end()) {
    if (!change.key) ranked.unranked.erase(aside);
    else if (!aside->second || aside->second->lastSyncMicros <= change.key->lastSyncMicros) aside->second = change.key;
    return false;
  }
  bool touchesTop = false;
  auto known = ranked.keys.find(change.playerId);
  if (known != ranked.keys.end()) {
    // Two syncs of one player may report out of order; the later sync time wins.
    if (change.key && change.key->lastSyncMicros < known->second.lastSyncMicros) return false;
    if (change.key && change.key->balance == known->second.balance &&
        change.key->lastSyncMicros == known->second.lastSyncMicros)
      return false;  // already known, as a refresh rereads this process's own writes
    touchesTop = ranked.InTop(known->second);
    ranked.tree.erase(known->second);
    if (touchesTop) ranked.FindCutoff(topRows_);
    if (!change.key) {
      ranked.keys.erase(known);
      return touchesTop;
    }
  }
  if (change.key) {
    // Before the insert, a key ranking above the cutoff (or any key while the top rows are
    // not full) lands in the top rows.
    bool intoTop = !ranked.cutoff || RankOrder()(*change.key, *ranked.cutoff);
    ranked.tree.insert(*change.key);
    if (known != ranked.keys.end()) known->second = *change.key;
    else ranked.keys.emplace(change.playerId, *change.key);
    if (intoTop) ranked.FindCutoff(topRows_);
    touchesTop = touchesTop || intoTop;
  }
  return touchesTop;
}

void WeeklyRanking::Record(const Change& change) {
  std::lock_guard lock(queueMutex_);
  queued_.push_back(change);
}

void WeeklyRanking::ApplyQueued() {
  {
    std::lock_guard lock(queueMutex_);
    if (queued_.empty()) return;
  }
  std::lock_guard lock(mutex_);
  ApplyQueuedLocked();
}

void WeeklyRanking::ApplyQueuedLocked() {
  std::vector<Change> changes;
  {
    std::lock_guard lock(queueMutex_);
    changes.swap(queued_);
  }
  for (const Change& change : changes) {
    if (loading_) duringLoad_.push_back(change);
    if ((!change.key || change.week == ranked_->week) && Apply(*ranked_, change)) ++topVersion_;
  }
}

bool WeeklyRanking::AnswersFromMemory() {
  ApplyQueued();
  int64_t now = clock_.NowMicros();
  std::shared_lock lock(mutex_);
  bool fresh = ranked_->week == WeekStart(now) && (loading_ || now - refreshedAt_ < refreshMicros_);
  return fresh && top_ && topBuiltFrom_ == topVersion_;
}

void WeeklyRanking::Synced(int64_t playerId, int64_t balance, int64_t syncMicros, int64_t week) {
  Record(Change{playerId, RankKey{balance, syncMicros, playerId}, week, std::nullopt});
}

void WeeklyRanking::RowChanged(int64_t playerId) {
  std::lock_guard lock(mutex_);
  ApplyQueuedLocked();
  auto key = ranked_->keys.find(playerId);
  if (key != ranked_->keys.end() && ranked_->InTop(key->second)) ++topVersion_;
}

void WeeklyRanking::Removed(int64_t playerId) { Record(Change{playerId, std::nullopt, 0, std::nullopt}); }

void WeeklyRanking::RankingChanged(int64_t playerId, bool ranked) {
  Record(Change{playerId, std::nullopt, 0, ranked});
}

std::optional<int64_t> WeeklyRanking::RankOf(int64_t playerId) {
  if (!Fresh()) return std::nullopt;
  ApplyQueued();
  std::shared_lock lock(mutex_);
  auto key = ranked_->keys.find(playerId);
  if (key == ranked_->keys.end()) return 0;
  return static_cast<int64_t>(ranked_->tree.order_of_key(key->second)) + 1;
}

std::optional<std::shared_ptr<const std::string>> WeeklyRanking::Top() {
  if (!Fresh()) return std::nullopt;
  ApplyQueued();
  auto current = [&]() -> std::optional<std::shared_ptr<const std::string>> {
    std::shared_lock lock(mutex_);
    if (topBuiltFrom_ == topVersion_ && top_) return top_;
    return std::nullopt;
  };
  if (auto rows = current()) return rows;
  std::lock_guard rebuild(topMutex_);
  if (auto rows = current()) return rows;
  uint64_t version;
  std::vector<int64_t> ids;
  {
    std::shared_lock lock(mutex_);
    version = topVersion_;
    for (auto key = ranked_->tree.begin(); key != ranked_->tree.end() && ids.size() < static_cast<size_t>(topRows_);
         ++key)
      ids.push_back(key->playerId);
  }
  auto players = storage_.PlayersByIds(ids);
  if (!players) return std::nullopt;
  std::unordered_map<int64_t, const PlayerRecord*> byId;
  for (const auto& player : *players) byId.emplace(player.id, &player);
  auto rows = std::make_shared<std::string>();
  for (int64_t id : ids) {
    auto player = byId.find(id);
    if (player == byId.end()) continue;  // deleted meanwhile
    if (!rows->empty()) rows->push_back(',');
    *rows += player->second->publicRow.empty() ? engine::json::Write(PublicRowOf(*player->second))
                                               : player->second->publicRow;
  }
  std::lock_guard lock(mutex_);
  // A change made while the rows were read leaves the cache to be rebuilt by the next reader.
  top_ = rows;
  topBuiltFrom_ = version;
  return top_;
}

}  // namespace server
