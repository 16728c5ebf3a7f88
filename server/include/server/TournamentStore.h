// What the store keeps of the weekly tournament: each player's seeds (the active server seed, the
// committed next one, the client seed, the rounds dealt with the pair, the last revealed seed).
// No call throws; a failure of the database comes back as nullopt or `Failed`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

struct TournamentSeeds {
  std::string activeSeed;  // 64 hex digits, never shown before its rotation
  std::string nextSeed;
  std::string clientSeed;
  int64_t nonce = 0;  // rounds dealt with the active seed and the client seed
  std::string revealedSeed;  // "" before the first rotation
  std::string revealedClientSeed;
  int64_t revealedRounds = 0;
};

enum class RotateOutcome { Rotated, NoSeeds, Failed };

class TournamentStore {
 public:
  virtual ~TournamentStore() = default;

  // The player's seeds; when it has none yet, `fresh` is stored first (so that every server on
  // the database answers the same seeds, the first stored wins).
  virtual std::optional<TournamentSeeds> Seeds(int64_t playerId, const TournamentSeeds& fresh) = 0;
  // Reveals the active seed, makes the next one active with `clientSeed` (its nonce from 0) and
  // commits `newNextSeed`, in one statement; `after` receives the seeds as they now stand.
  virtual RotateOutcome Rotate(int64_t playerId, const std::string& clientSeed, const std::string& newNextSeed,
                               TournamentSeeds* after) = 0;
};

}  // namespace server
