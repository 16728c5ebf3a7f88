// The tournament's standings in memory on GCC's order-statistics tree (policy-based data
// structures), as the weekly balance ranking keeps its own.
#include "server/TournamentStandings.h"

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <condition_variable>
#include <limits>
#include <unordered_map>

namespace server {
namespace {

struct EntryKey {
  int64_t stack;
  int64_t enteredAt;
  int64_t playerId;
};

struct EntryOrder {
  bool operator()(const EntryKey& a, const EntryKey& b) const {
    if (a.stack != b.stack) return a.stack > b.stack;
    if (a.enteredAt != b.enteredAt) return a.enteredAt < b.enteredAt;
    return a.playerId < b.playerId;
  }
};

using EntryTree = __gnu_pbds::tree<EntryKey, __gnu_pbds::null_type, EntryOrder, __gnu_pbds::rb_tree_tag,
                                   __gnu_pbds::tree_order_statistics_node_update>;

struct Change {
  int64_t playerId;
  int64_t stack;
  int64_t enteredAt;
};

}  // namespace

struct TournamentStandings::Week {
  EntryTree tree;
  std::unordered_map<int64_t, EntryKey> keys;      // by player id
  std::unordered_map<int64_t, std::string> names;  // by player id: the top rows' as last shown
  int64_t refreshedAt = std::numeric_limits<int64_t>::min();
  bool loaded = false;
  bool loading = false;
  std::vector<Change> duringLoad;  // this process's changes made while a load reads the store
  std::condition_variable loadEnded;

  void Apply(const Change& change) {
    auto known = keys.find(change.playerId);
    EntryKey key{change.stack, change.enteredAt, change.playerId};
    if (known != keys.end()) {
      tree.erase(known->second);
      key.enteredAt = known->second.enteredAt;  // the entry's time never changes
      known->second = key;
    } else {
      keys.emplace(change.playerId, key);
    }
    tree.insert(key);
  }
};

TournamentStandings::TournamentStandings(TournamentStore& store, const Clock& clock, int64_t refreshMicros)
    : store_(store), clock_(clock), refreshMicros_(refreshMicros) {}

TournamentStandings::~TournamentStandings() = default;

bool TournamentStandings::Load(int64_t week, Week& standings, std::unique_lock<std::mutex>& lock) {
  standings.loading = true;
  standings.duringLoad.clear();
  const int64_t startedAt = clock_.NowMicros();
  lock.unlock();
  // Read and built without the lock, so rounds committing meanwhile do not wait for it.
  auto entries = store_.Entries(week);
  EntryTree tree;
  std::unordered_map<int64_t, EntryKey> keys;
  std::unordered_map<int64_t, std::string> names;  // none: the top rows' are read as they are shown
  if (entries) {
    keys.reserve(entries->size());
    for (const RankedEntry& entry : *entries) {
      EntryKey key{entry.stack, entry.enteredAt, entry.playerId};
      tree.insert(key);
      keys.emplace(entry.playerId, key);
    }
  }
  lock.lock();
  standings.loading = false;
  if (entries) {
    standings.tree.swap(tree);
    standings.keys.swap(keys);
    standings.names.swap(names);
    // What this process committed after the read began may be missing from it.
    for (const Change& change : standings.duringLoad) standings.Apply(change);
    standings.loaded = true;
    standings.refreshedAt = startedAt;
  }
  standings.duringLoad.clear();
  standings.loadEnded.notify_all();
  const bool read = entries.has_value();
  // The old week goes without the lock too.
  lock.unlock();
  tree.clear();
  keys.clear();
  names.clear();
  lock.lock();
  return read;
}

std::shared_ptr<TournamentStandings::Week> TournamentStandings::Fresh(int64_t week,
                                                                    std::unique_lock<std::mutex>& lock) {
  auto& slot = weeks_[week];
  if (!slot) slot = std::make_shared<Week>();
  std::shared_ptr<Week> standings = slot;  // held: a load or a wait lets go of the lock
  // Two weeks are read, this one and the last one's final standings: an older one goes.
  while (weeks_.size() > 2) weeks_.erase(weeks_.begin()->first == week ? std::next(weeks_.begin()) : weeks_.begin());
  if (standings->loaded && clock_.NowMicros() - standings->refreshedAt < refreshMicros_) return standings;
  if (standings->loading) {
    if (standings->loaded) return standings;  // the refresh is another caller's: answer from what is here
    standings->loadEnded.wait(lock, [&] { return !standings->loading; });
    return standings->loaded ? standings : nullptr;
  }
  const bool read = Load(week, *standings, lock);
  return read || standings->loaded ? standings : nullptr;
}

std::optional<TournamentStandings::View> TournamentStandings::Standing(int64_t week, int limit, int64_t playerId) {
  std::unique_lock lock(mutex_);
  std::shared_ptr<Week> standings = Fresh(week, lock);
  if (!standings) return std::nullopt;
  // The top rows' names not read since the last load (which forgets them all, so that a new
  // name shows within the refresh interval).
  std::vector<int64_t> nameless;
  int shown = 0;
  for (auto it = standings->tree.begin(); it != standings->tree.end() && shown < limit; ++it, ++shown)
    if (!standings->names.count(it->playerId)) nameless.push_back(it->playerId);
  if (!nameless.empty()) {
    lock.unlock();
    auto names = store_.Names(nameless);
    lock.lock();
    if (!names) return std::nullopt;
    for (auto& [id, name] : *names) standings->names.insert_or_assign(id, std::move(name));
  }
  View view;
  for (auto it = standings->tree.begin(); it != standings->tree.end() && static_cast<int>(view.top.size()) < limit;
       ++it) {
    auto name = standings->names.find(it->playerId);
    view.top.push_back(
        RankedEntry{it->playerId, name == standings->names.end() ? "" : name->second, it->stack, it->enteredAt});
  }
  if (auto own = standings->keys.find(playerId); own != standings->keys.end()) {
    view.rank = static_cast<int64_t>(standings->tree.order_of_key(own->second)) + 1;
    view.stack = own->second.stack;
  }
  return view;
}

void TournamentStandings::Changed(int64_t week, int64_t playerId, int64_t stack, int64_t enteredAt) {
  std::lock_guard lock(mutex_);
  auto found = weeks_.find(week);
  if (found == weeks_.end()) return;  // its first read will find the change in the store
  Week& standings = *found->second;
  const Change change{playerId, stack, enteredAt};
  if (standings.loading) standings.duringLoad.push_back(change);
  if (standings.loaded) standings.Apply(change);
}

}  // namespace server
