// The weekly tournament's standings as the server answers them: the rows best first (player id,
// name, stack), the caller's own rank and stack (0 when not entered this week), when the week
// ends, and last week's final standings.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/JsonFields.h"

namespace online {

struct TournamentRankRow {
  int64_t id = 0;
  std::string name;
  int64_t stack = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("id", &TournamentRankRow::id),
                      engine::json::Field("name", &TournamentRankRow::name),
                      engine::json::Field("stack", &TournamentRankRow::stack)};
  }
};

struct TournamentRanking {
  bool success = true;
  std::vector<TournamentRankRow> rows;
  int64_t rank = 0;   // 1-based; 0 when the caller has not entered this week
  int64_t stack = 0;  // the caller's stack this week
  std::string weekEnds;  // ISO 8601, UTC
  std::vector<TournamentRankRow> lastWeek;  // last week's final standings, best first

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("success", &TournamentRanking::success),
                      engine::json::Field("rows", &TournamentRanking::rows),
                      engine::json::Field("rank", &TournamentRanking::rank),
                      engine::json::Field("stack", &TournamentRanking::stack),
                      engine::json::Field("weekEnds", &TournamentRanking::weekEnds),
                      engine::json::Field("lastWeek", &TournamentRanking::lastWeek)};
  }
};

}  // namespace online
