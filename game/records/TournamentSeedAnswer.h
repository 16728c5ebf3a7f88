// What the server answers about a player's tournament seeds: the commitments (SHA-256 of each
// server seed, as hex) of the active and the next seed, the client seed, how many rounds the
// active pair has dealt, and the seed revealed by the last rotation with what it was used with.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/JsonFields.h"

namespace online {

struct TournamentSeedAnswer {
  bool success = true;
  std::string activeCommitment;
  std::string nextCommitment;
  std::string clientSeed;
  int64_t nonce = 0;  // rounds dealt with the active seed and this client seed
  std::string revealedSeed;        // "" before the first rotation
  std::string revealedCommitment;  // the commitment that was shown for it
  std::string revealedClientSeed;
  int64_t revealedRounds = 0;  // its rounds had nonces 0 to revealedRounds - 1

  static constexpr auto Fields() {
    using S = TournamentSeedAnswer;
    return std::tuple{engine::json::Field("success", &S::success),
                      engine::json::Field("activeCommitment", &S::activeCommitment),
                      engine::json::Field("nextCommitment", &S::nextCommitment),
                      engine::json::Field("clientSeed", &S::clientSeed),
                      engine::json::Field("nonce", &S::nonce),
                      engine::json::Field("revealedSeed", &S::revealedSeed),
                      engine::json::Field("revealedCommitment", &S::revealedCommitment),
                      engine::json::Field("revealedClientSeed", &S::revealedClientSeed),
                      engine::json::Field("revealedRounds", &S::revealedRounds)};
  }
};

// A rotation's request: the client seed to use next ("" or absent: the server picks one).
struct TournamentSeedRequest {
  std::string clientSeed;

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("clientSeed", &TournamentSeedRequest::clientSeed)};
  }
};

}  // namespace online
