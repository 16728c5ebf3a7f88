// The tournament's tables: seeds are created once per player (the first insert wins, so two
// servers agree) and rotated by one update that reveals, promotes and commits together.
#include "server/SqlTournament.h"

#include "server/SqlRows.h"

namespace server {
namespace {

constexpr const char* kSeedColumns =
    "active_seed, next_seed, client_seed, nonce, revealed_seed, revealed_client_seed, revealed_rounds";

TournamentSeeds ToSeeds(const SqlRow& row) {
  return TournamentSeeds{row[0], row[1], row[2], ToInt(row[3]), row[4], row[5], ToInt(row[6])};
}

}  // namespace

std::optional<TournamentSeeds> SqlTournament::Seeds(int64_t playerId, const TournamentSeeds& fresh) {
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  auto inserted = db->Run(
      "INSERT INTO tournament_seeds (player_id, active_seed, next_seed, client_seed, nonce)"
      " SELECT $1, $2, $3, $4, 0 WHERE EXISTS (SELECT 1 FROM players WHERE id = $1)"
      " ON CONFLICT (player_id) DO NOTHING",
      {playerId, fresh.activeSeed, fresh.nextSeed, fresh.clientSeed});
  if (!LoggedResult(inserted)) return std::nullopt;
  auto rows = db->Run(std::string("SELECT ") + kSeedColumns + " FROM tournament_seeds WHERE player_id = $1",
                      {playerId});
  if (!LoggedResult(rows) || rows.rows.empty()) return std::nullopt;
  return ToSeeds(rows.rows[0]);
}

RotateOutcome SqlTournament::Rotate(int64_t playerId, const std::string& clientSeed, const std::string& newNextSeed,
                                    TournamentSeeds* after) {
  auto db = pool_.Borrow();
  if (!db) return RotateOutcome::Failed;
  auto rotated = db->Run(
      std::string("UPDATE tournament_seeds SET revealed_seed = active_seed, revealed_client_seed = client_seed,"
                  " revealed_rounds = nonce, active_seed = next_seed, next_seed = $2, client_seed = $3, nonce = 0"
                  " WHERE player_id = $1 RETURNING ") +
          kSeedColumns,
      {playerId, newNextSeed, clientSeed});
  if (!LoggedResult(rotated)) return RotateOutcome::Failed;
  if (rotated.rows.empty()) return RotateOutcome::NoSeeds;
  if (after) *after = ToSeeds(rotated.rows[0]);
  return RotateOutcome::Rotated;
}

}  // namespace server
