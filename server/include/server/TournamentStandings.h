// The tournament's weekly standings held in memory, so that a ranking read costs no database
// query and a round writes no ranking index: an order-statistics tree of (stack, entry time, id)
// keys answers any player's rank in O(log n). This process's rounds change it as they commit;
// what other servers on the same database did comes in with a full read of the week's entries
// at most once per refresh interval, made by the read that finds the standings older (the others
// answer from what is there meanwhile; the first read of a week waits for its load). The names
// of the top rows are read as they are shown, once per load.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "server/Clock.h"
#include "server/TournamentStore.h"

namespace server {

class TournamentStandings {
 public:
  static constexpr int64_t kRefreshMicros = 1'000'000;

  // `store` and `clock` must outlive this.
  TournamentStandings(TournamentStore& store, const Clock& clock, int64_t refreshMicros = kRefreshMicros);
  ~TournamentStandings();
  TournamentStandings(const TournamentStandings&) = delete;
  TournamentStandings& operator=(const TournamentStandings&) = delete;

  // The week's first `limit` entries, best first (the earlier entry first on equal stacks), and
  // the player's 1-based rank and stack ({0, 0} when not entered); nullopt when the week could
  // not be read.
  struct View {
    std::vector<RankedEntry> top;
    int64_t rank = 0;
    int64_t stack = 0;
  };
  std::optional<View> Standing(int64_t week, int limit, int64_t playerId);

  // A round of this process committed the player's stack in `week`; `enteredAt` is the entry's
  // time when the round entered the player.
  void Changed(int64_t week, int64_t playerId, int64_t stack, int64_t enteredAt);

 private:
  struct Week;

  // The week, loaded when missing and reloaded when older than the refresh interval; nullptr
  // when it could not be read. Called with `lock` (on mutex_) held; may release it to read.
  std::shared_ptr<Week> Fresh(int64_t week, std::unique_lock<std::mutex>& lock);
  // Reads the week's entries into `standings`, then this process's changes made meanwhile;
  // false when the store failed. Releases `lock` while it reads.
  bool Load(int64_t week, Week& standings, std::unique_lock<std::mutex>& lock);

  TournamentStore& store_;
  const Clock& clock_;
  const int64_t refreshMicros_;
  std::mutex mutex_;  // guards what follows
  std::map<int64_t, std::shared_ptr<Week>> weeks_;  // the weeks read lately, at most two
};

}  // namespace server
