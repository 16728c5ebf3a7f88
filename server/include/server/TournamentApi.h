// The weekly tournament's routes as plain functions of a request, as GameApi's are: the seeds a
// player's tournament rounds are dealt from (the commitments shown, the rotation that reveals).
#pragma once

#include "server/GameApi.h"
#include "server/TournamentStore.h"

namespace server {

class TournamentApi {
 public:
  // `api` authenticates the caller; both must outlive this.
  TournamentApi(GameApi& api, TournamentStore& store) : api_(api), store_(store) {}

  ApiAnswer Seed(const ApiRequest& request);    // GET /tournament/seed
  ApiAnswer Rotate(const ApiRequest& request);  // POST /tournament/seed {"clientSeed": "..."}

 private:
  // The caller's seeds, made on first use; nullopt with the refusal in `failure`.
  std::optional<TournamentSeeds> SeedsOf(int64_t playerId, ApiAnswer& failure);

  GameApi& api_;
  TournamentStore& store_;
};

}  // namespace server
