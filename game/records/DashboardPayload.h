// One player's public row: a leaderboard entry or the answer about another player.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/JsonFields.h"

namespace online {

struct DashboardPayload {
  std::string appid;
  std::string balance;
  std::string current_login_at;  // date-time: kept, never read from or written to JSON
  std::string email;  // untyped: kept, never read from or written to JSON
  std::string userstats;
  std::string gameplayedOffline;
  std::string losecount;
  std::string ddnq;
  std::string foldcount;
  std::string bonusplay;
  std::string bonusfold;
  std::string gameplayedonline;
  std::string gameplayedpractice;
  int64_t id = 0;
  std::string last_login_at;  // date-time: kept, never read from or written to JSON
  std::string level;
  std::string login_count;
  std::string platform;  // untyped: kept, never read from or written to JSON
  std::string userid;
  std::string username;
  std::string wins;
  std::string avatar_id;
  std::string multibalance;

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("appid", &DashboardPayload::appid),
                      engine::json::Field("balance", &DashboardPayload::balance),
                      engine::json::Field("userstats", &DashboardPayload::userstats),
                      engine::json::Field("gameplayedOffline", &DashboardPayload::gameplayedOffline),
                      engine::json::Field("losecount", &DashboardPayload::losecount),
                      engine::json::Field("ddnq", &DashboardPayload::ddnq),
                      engine::json::Field("foldcount", &DashboardPayload::foldcount),
                      engine::json::Field("bonusplay", &DashboardPayload::bonusplay),
                      engine::json::Field("bonusfold", &DashboardPayload::bonusfold),
                      engine::json::Field("gameplayedonline", &DashboardPayload::gameplayedonline),
                      engine::json::Field("gameplayedpractice", &DashboardPayload::gameplayedpractice),
                      engine::json::Field("id", &DashboardPayload::id),
                      engine::json::Field("level", &DashboardPayload::level),
                      engine::json::Field("login_count", &DashboardPayload::login_count),
                      engine::json::Field("userid", &DashboardPayload::userid),
                      engine::json::Field("username", &DashboardPayload::username),
                      engine::json::Field("wins", &DashboardPayload::wins),
                      engine::json::Field("avatar_id", &DashboardPayload::avatar_id),
                      engine::json::Field("multibalance", &DashboardPayload::multibalance)};
  }
};

}  // namespace online
