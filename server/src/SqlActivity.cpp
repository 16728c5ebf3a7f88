// Daily activity rows and the three counts per day, each a grouped count over an indexed range.
#include "server/SqlActivity.h"

#include "server/ArrayLiteral.h"
#include "server/SqlTransaction.h"
#include "server/TimeText.h"

namespace server {

// Records which players were seen on which day, and reads that back, with the players and feedback
// tables, as counts per day. WriteActivity may be given pairs that are already stored: the
// conflict clause skips them, so a player counts once a day however often the pair is written.
// ReadDailyActivity lays out one slot per day first, then fills one field at a time from a grouped
// query.
bool WriteActivity(SqlConnection& db, const std::vector<ActivityDays::Row>& rows) {
  if (db.Dialect() == SqlDialect::Postgres) {
    // One statement over two arrays: row by row, every row would be a round trip.
    ArrayLiteral days, players;
    for (const auto& [day, player] : rows) {
      days.Add(day);
      players.Add(player);
    }
    return LoggedResult(db.Run(
        "INSERT INTO active_days (day, player_id) SELECT * FROM unnest($1::bigint[], $2::bigint[])"
        " ON CONFLICT DO NOTHING",
        {days.Take(), players.Take()}));
  }
  return InTransaction(db, [&] {
    for (const auto& [day, player] : rows)
      if (!LoggedResult(
              db.Run("INSERT INTO active_days (day, player_id) VALUES ($1, $2) ON CONFLICT DO NOTHING", {day, player})))
        return false;
    return true;
  });
}

std::optional<std::vector<DailyActivity>> ReadDailyActivity(SqlConnection& db, int64_t nowMicros, int days) {
  // Today is part of the range: with today as day 100 and days = 7, firstDay is 94 and the slots
  // run from 94 to 100.
  int64_t lastDay = nowMicros / kMicrosPerDay, firstDay = lastDay - days + 1;
  std::vector<DailyActivity> out(static_cast<size_t>(days));
  // The queries return no row for a day without matches, so the days are set here and a quiet day
  // still appears in the result.
  for (int i = 0; i < days; ++i) out[static_cast<size_t>(i)].day = firstDay + i;
  struct Count {
    const char* sql;
    int64_t DailyActivity::*field;
    int64_t from;
  };
  const Count counts[] = {
      {"SELECT day, COUNT(*) FROM active_days WHERE day >= $1 GROUP BY day", &DailyActivity::active, firstDay},
      {"SELECT created_at / 86400000000, COUNT(*) FROM players WHERE created_at >= $1 GROUP BY created_at / "
       "86400000000",
       &DailyActivity::newPlayers, firstDay * kMicrosPerDay},
      {"SELECT created_at / 86400000000, COUNT(*) FROM feedback WHERE created_at >= $1 AND messagetype = '1'"
       " GROUP BY created_at / 86400000000",
       &DailyActivity::feedback, firstDay * kMicrosPerDay},
  };
  for (const auto& count : counts) {
    SqlResult result = db.Run(count.sql, {count.from});
    if (!LoggedResult(result)) return std::nullopt;
    for (const auto& row : result.rows) {
      if (row.size() < 2) continue;
      int64_t day = std::stoll(row[0]);
      // A row dated after today has no slot and is dropped. With firstDay 94, day 96 goes to index
      // 2.
      if (day >= firstDay && day <= lastDay) out[static_cast<size_t>(day - firstDay)].*count.field = std::stoll(row[1]);
    }
  }
  return out;
}

}  // namespace server
