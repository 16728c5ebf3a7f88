// The tournament's tables on SQL: each player's seeds, rotated by one conditional update; the
// week's entries and the rounds, each start and finish one transaction (batched on SQLite).
#pragma once

#include <memory>

#include "server/ConnectionPool.h"
#include "server/TransactionBatcher.h"
#include "server/TournamentStore.h"

namespace server {

class SqlTournament final : public TournamentStore {
 public:
  // `pool` must outlive this.
  explicit SqlTournament(ConnectionPool& pool);
  ~SqlTournament() override;

  std::optional<TournamentSeeds> Seeds(int64_t playerId, const TournamentSeeds& fresh) override;
  RotateOutcome Rotate(int64_t playerId, const std::string& clientSeed, const std::string& newNextSeed,
                       TournamentSeeds* after) override;
  StartOutcome StartRound(int64_t playerId, int64_t week, int64_t entryStack, int64_t debit, int64_t nowMicros,
                          const DealRound& deal, TournamentRound* started, int64_t* stack) override;
  FinishOutcome FinishRound(int64_t playerId, int64_t roundId, int64_t nowMicros, const EndRound& end,
                            TournamentRound* finished, int64_t* stack) override;
  std::optional<TournamentRound> OpenRound(int64_t playerId, bool* failed) override;
  std::optional<TournamentRound> RoundOf(int64_t playerId, int64_t roundId, bool* failed) override;
  std::optional<std::vector<TournamentRound>> ClosedRounds(int64_t playerId, int limit) override;
  std::optional<std::vector<TournamentRound>> StaleRounds(int64_t startedBefore, int limit) override;
  std::optional<std::vector<RankedEntry>> Entries(int64_t week) override;
  std::optional<std::vector<std::pair<int64_t, std::string>>> Names(const std::vector<int64_t>& playerIds) override;
  std::optional<int64_t> Stack(int64_t playerId, int64_t week) override;

 private:
  // Runs `body` as one transaction: batched with others' on SQLite, alone on PostgreSQL.
  bool Write(const TransactionBatcher::Body& body);

  ConnectionPool& pool_;
  std::unique_ptr<TransactionBatcher> batcher_;  // SQLite only
};

}  // namespace server
