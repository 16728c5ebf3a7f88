// The tournament's tables on SQL: each player's seeds, rotated by one conditional update.
#pragma once

#include "server/ConnectionPool.h"
#include "server/TournamentStore.h"

namespace server {

class SqlTournament final : public TournamentStore {
 public:
  // `pool` must outlive this.
  explicit SqlTournament(ConnectionPool& pool) : pool_(pool) {}

  std::optional<TournamentSeeds> Seeds(int64_t playerId, const TournamentSeeds& fresh) override;
  RotateOutcome Rotate(int64_t playerId, const std::string& clientSeed, const std::string& newNextSeed,
                       TournamentSeeds* after) override;

 private:
  ConnectionPool& pool_;
};

}  // namespace server
