// The oversight's statements, the same on SQLite and PostgreSQL.
#include "server/SqlOversight.h"

#include "server/SqlRows.h"
#include "server/SqlTransaction.h"

namespace server {

// Gives the operator a view of one player, switches a player's place in the ranking on or off, and
// lists those switches and the log of operator actions. SetRanked writes the exclusion that
// Oversight and RankingChanges read, and the log entry that ConsoleLog reads. A player without an
// exclusion row counts as ranked.
std::optional<PlayerOversight> SqlOversight::Oversight(int64_t playerId, int64_t week) {
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  auto rows = db->Run(
      "SELECT players.flag_at, players.flag_growth, players.flag_rounds, COALESCE(ranking_exclusions.unranked, 0),"
      " COALESCE(tournament_entries.stack, -1) FROM players"
      " LEFT JOIN ranking_exclusions ON ranking_exclusions.player_id = players.id"
      " LEFT JOIN tournament_entries ON tournament_entries.player_id = players.id AND tournament_entries.week = $2"
      " WHERE players.id = $1",
      {playerId, week});
  if (!LoggedResult(rows)) return std::nullopt;
  PlayerOversight oversight;
  // An unknown player gives a default PlayerOversight; nullopt is kept for a failed read.
  if (rows.rows.empty()) return oversight;
  const auto& row = rows.rows[0];
  oversight.flag = BalanceFlag{ToInt(row[0]), ToInt(row[1]), ToInt(row[2])};
  oversight.ranked = ToInt(row[3]) == 0;
  // The query turns a missing entry for the week into -1, so tournamentStack stays unset for a
  // player who did not enter, while an entry played down to 0 still sets it.
  if (int64_t stack = ToInt(row[4]); stack >= 0) oversight.tournamentStack = stack;  // stacks never fall below 0
  return oversight;
}

bool SqlOversight::SetRanked(int64_t playerId, bool ranked, const std::string& operatorName, int64_t nowMicros) {
  auto db = pool_.Borrow();
  // The exclusion and its log entry share one transaction, so a change of rank is not kept without
  // its record of who made it.
  return db && InTransaction(*db, [&] {
           // Putting a player back sets unranked to 0 instead of deleting the row. RankingChanges
           // needs that row and its changed_at to report the return.
           int64_t unranked = ranked ? 0 : 1;
           return LoggedResult(
                      db->Run("INSERT INTO ranking_exclusions (player_id, unranked, changed_at) VALUES ($1, $2, $3)"
                              " ON CONFLICT (player_id) DO UPDATE SET unranked = excluded.unranked,"
                              " changed_at = excluded.changed_at",
                              {playerId, unranked, nowMicros})) &&
                  LoggedResult(
                      db->Run("INSERT INTO console_log (at, operator, action, player_id) VALUES ($1, $2, $3, $4)",
                              {nowMicros, operatorName, std::string(ranked ? "ranked" : "unranked"), playerId}));
         });
}

std::optional<std::vector<RankingChange>> SqlOversight::RankingChanges(int64_t sinceMicros) {
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  // A full read needs only those taken off; a refresh also those put back since.
  auto rows = sinceMicros == 0
                  ? db->Run("SELECT player_id, unranked FROM ranking_exclusions WHERE unranked = 1")
                  : db->Run("SELECT player_id, unranked FROM ranking_exclusions WHERE changed_at >= $1", {sinceMicros});
  if (!LoggedResult(rows)) return std::nullopt;
  std::vector<RankingChange> changes;
  changes.reserve(rows.rows.size());
  // The table stores the exclusion and RankingChange the opposite, so unranked = 0 becomes true. A
  // change made exactly at sinceMicros is included, so a caller must accept seeing the same change
  // twice.
  for (const auto& row : rows.rows) changes.push_back(RankingChange{ToInt(row[0]), ToInt(row[1]) == 0});
  return changes;
}

std::optional<std::vector<ConsoleLogEntry>> SqlOversight::ConsoleLog(int limit) {
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  auto rows = db->Run("SELECT at, operator, action, player_id FROM console_log ORDER BY id DESC LIMIT $1",
                      {static_cast<int64_t>(limit)});
  if (!LoggedResult(rows)) return std::nullopt;
  std::vector<ConsoleLogEntry> entries;
  for (const auto& row : rows.rows) entries.push_back(ConsoleLogEntry{ToInt(row[0]), row[1], row[2], ToInt(row[3])});
  return entries;
}

}  // namespace server
