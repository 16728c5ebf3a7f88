// The server's copy of a player's profile, the payload of the registration and sign-in answers.
// "token" is this device's secret for the player, present only in those two answers.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/JsonFields.h"
#include "records/RewardTaskFields.h"

namespace online {

struct RegisterUserPayload : RewardTaskFields {
  std::string appid;  // untyped: kept, never read from or written to JSON
  std::string balance;
  std::string userstats;
  std::string current_login_at;   // date-time: kept, never read from or written to JSON
  std::string email;              // untyped: kept, never read from or written to JSON
  std::string gameplayedOffline;  // untyped: kept, never read from or written to JSON
  std::string avatar_id;
  std::string gameplayedpractice;  // untyped: kept, never read from or written to JSON
  int64_t id = 0;
  std::string last_login_at;  // untyped: kept, never read from or written to JSON
  std::string level;
  std::string login_count;
  std::string platform;  // untyped: kept, never read from or written to JSON
  std::string userid;
  std::string username;
  std::string wins;  // untyped: kept, never read from or written to JSON
  std::string gameplayedoffline;
  std::string wincount;
  std::string losecount;
  std::string gameplayedonline;
  std::string _rewardprevious;
  std::string _rewardsatus;
  std::string _rewarddata;
  // Here the wire carries the reward-task fields (RewardTaskFields).
  std::string _lastbonus;
  std::string token;

  static constexpr auto Fields() {
    return std::tuple_cat(std::tuple{engine::json::Field("balance", &RegisterUserPayload::balance),
                                     engine::json::Field("userstats", &RegisterUserPayload::userstats),
                                     engine::json::Field("avatar_id", &RegisterUserPayload::avatar_id),
                                     engine::json::Field("id", &RegisterUserPayload::id),
                                     engine::json::Field("level", &RegisterUserPayload::level),
                                     engine::json::Field("login_count", &RegisterUserPayload::login_count),
                                     engine::json::Field("userid", &RegisterUserPayload::userid),
                                     engine::json::Field("username", &RegisterUserPayload::username),
                                     engine::json::Field("gameplayedoffline", &RegisterUserPayload::gameplayedoffline),
                                     engine::json::Field("wincount", &RegisterUserPayload::wincount),
                                     engine::json::Field("losecount", &RegisterUserPayload::losecount),
                                     engine::json::Field("gameplayedonline", &RegisterUserPayload::gameplayedonline),
                                     engine::json::Field("_rewardprevious", &RegisterUserPayload::_rewardprevious),
                                     engine::json::Field("_rewardsatus", &RegisterUserPayload::_rewardsatus),
                                     engine::json::Field("_rewarddata", &RegisterUserPayload::_rewarddata)},
                          RewardTaskFields::Fields(),
                          std::tuple{engine::json::Field("_lastbonus", &RegisterUserPayload::_lastbonus),
                                     engine::json::Field("token", &RegisterUserPayload::token)});
  }
};

}  // namespace online
