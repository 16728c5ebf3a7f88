// The weekly tournament's routes as plain functions of a request, as GameApi's are: the seeds a
// player's tournament rounds are dealt from (the commitments shown, the rotation that reveals),
// the rounds the server deals and pays, and the week's standings. A round left open for 24 hours
// on the server's clock is finished by the server: the player's own as they come back, others' by a
// sweep at most once a second of tournament requests.
#pragma once

#include <atomic>

#include "server/Clock.h"
#include "server/GameApi.h"
#include "server/TournamentStandings.h"
#include "server/TournamentStore.h"

namespace server {

class TournamentApi {
 public:
  static constexpr int64_t kEntryStack = 50'000;
  static constexpr int64_t kAbandonedAfterMicros = 24LL * 3600 * 1'000'000;
  static constexpr int kStandingRows = 100;
  static constexpr int kStaleRoundsPerRequest = 20;
  static constexpr int64_t kSweepEveryMicros = 1'000'000;  // how often others' abandoned rounds are looked for
  static constexpr int kHistoryRows = 100;  // the most a history answers

  // `api` authenticates the caller; all must outlive this.
  TournamentApi(GameApi& api, TournamentStore& store, const Clock& clock)
      : api_(api), store_(store), clock_(clock), standings_(store, clock) {}

  ApiAnswer Seed(const ApiRequest& request);    // GET /tournament/seed
  ApiAnswer Rotate(const ApiRequest& request);  // POST /tournament/seed {"clientSeed": "..."}
  // POST /tournament/rounds {"game", "stake", "multiplier"} or {"game": "crazy4", "table", "ante", "queensUp"}
  ApiAnswer StartRound(const ApiRequest& request);
  ApiAnswer Act(const ApiRequest& request);        // POST /tournament/rounds/{id}/act {"hold": [...]} or {"play": n}
  ApiAnswer OpenRound(const ApiRequest& request);  // GET /tournament/rounds/open
  ApiAnswer Round(const ApiRequest& request);      // GET /tournament/rounds/{id}: the caller's own round
  ApiAnswer History(const ApiRequest& request);    // GET /tournament/rounds?limit=N: the newest closed rounds
  ApiAnswer Ranking(const ApiRequest& request);    // GET /tournament/ranking

 private:
  // The caller's seeds, made on first use; nullopt with the refusal in `failure`.
  std::optional<TournamentSeeds> SeedsOf(int64_t playerId, ApiAnswer& failure);
  // Finishes rounds left open for 24 hours with the best choice, looking at most once every
  // kSweepEveryMicros; false when the store fails.
  bool FinishAbandoned();
  static bool Abandoned(const TournamentRound& round, int64_t now);
  // Ends `round` with the rules' best choice.
  void FinishWithBest(const TournamentRound& round, int64_t now);

  GameApi& api_;
  TournamentStore& store_;
  const Clock& clock_;
  TournamentStandings standings_;  // the weeks' ranking, in memory
  std::atomic<int64_t> lastSweep_{-kSweepEveryMicros};  // when FinishAbandoned last looked (never: a second before 0)
};

}  // namespace server
