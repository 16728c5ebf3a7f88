// The ranking's reads: players by id in one statement, a week's keys a page at a time.
#include "server/SqlRanking.h"

#include "server/SqlRows.h"

namespace server {

std::optional<std::vector<PlayerRecord>> SqlRanking::PlayersByIds(const std::vector<int64_t>& ids) {
  std::vector<PlayerRecord> players;
  if (ids.empty()) return players;
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  std::string sql =
      "SELECT id, username, COALESCE(account, ''), balance, last_sync_at, sync_week, '', public_row"
      " FROM players WHERE id IN (";
  std::vector<SqlParam> params;
  params.reserve(ids.size());
  for (int64_t id : ids) {
    params.emplace_back(id);
    sql += (params.size() > 1 ? ", $" : "$") + std::to_string(params.size());
  }
  auto rows = db->Run(sql + ")", params);
  if (!LoggedResult(rows)) return std::nullopt;
  players.reserve(rows.rows.size());
  for (const auto& row : rows.rows) players.push_back(ToPlayer(row));
  return players;
}

std::optional<std::vector<RankKey>> SqlRanking::WeekKeys(int64_t week, int64_t syncedSinceMicros) {
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  // Read a page at a time in the index's order: a whole week read as text at once would
  // take hundreds of megabytes for a moment, which the heap keeps afterwards.
  constexpr int64_t kPage = 20'000;
  std::vector<RankKey> keys;
  RankKey after{0, syncedSinceMicros - 1, 0};
  for (bool more = true; more;) {
    auto rows = db->Run(
        "SELECT balance, last_sync_at, id FROM players WHERE sync_week = $1 AND"
        " (last_sync_at, balance, id) > ($2, $3, $4) ORDER BY last_sync_at, balance, id LIMIT $5",
        {week, after.lastSyncMicros, after.balance, after.playerId, kPage});
    if (!LoggedResult(rows)) return std::nullopt;
    for (const auto& row : rows.rows) keys.push_back(RankKey{ToInt(row[0]), ToInt(row[1]), ToInt(row[2])});
    more = static_cast<int64_t>(rows.rows.size()) == kPage;
    if (!keys.empty()) after = keys.back();
  }
  return keys;
}

}  // namespace server
