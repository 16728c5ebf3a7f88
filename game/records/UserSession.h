// The session record the game sends with every sync: the whole profile as text fields.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/JsonFields.h"
#include "records/RewardTaskFields.h"

namespace online {

// Gathers a player's profile, counters and reward state as strings and describes them for JSON.
// Fields() pairs each member declared here with its key and appends the list inherited from
// RewardTaskFields, so both sets form one flat record. The members hold plain text with no checks,
// so whoever fills them does the number formatting.
struct UserSession : RewardTaskFields {
  std::string username;
  std::string userstats;
  std::string email;
  // Text, not a number: left unset it is an empty string rather than "0", and arithmetic needs a
  // conversion first.
  std::string balance;
  // The one member here with a preset value; a session that never assigns it still carries "15",
  // while the others start empty.
  std::string appid = "15";
  // Capital O here, unlike gameplayedonline below. JSON keys are case-sensitive, so the key in
  // Fields() keeps the same spelling.
  std::string gameplayedOffline;
  std::string wins;
  std::string losecount;
  std::string ddnq;
  std::string foldcount;
  std::string bonusplay;
  std::string bonusfold;
  std::string login_count;
  std::string gameplayedonline;
  std::string gameplayedpractice;
  std::string level;
  std::string userid;
  std::string platform;
  std::string avatar_id;
  std::string _rewardprevious;
  // The key in Fields() is spelled the same way; correcting the spelling there would change the
  // JSON, while renaming only the member would not.
  std::string _rewardsatus;
  std::string _rewarddata;
  std::string multibalance;
  // Here the wire carries the reward-task fields (RewardTaskFields).

  static constexpr auto Fields() {
    // A new member must also be listed here, or the field list will not include it. The base call
    // needs its RewardTaskFields qualifier because this Fields() hides the inherited one.
    // tuple_cat keeps argument order, so the 23 entries here come before the inherited ones.
    return std::tuple_cat(std::tuple{engine::json::Field("username", &UserSession::username),
                                     engine::json::Field("userstats", &UserSession::userstats),
                                     engine::json::Field("email", &UserSession::email),
                                     engine::json::Field("balance", &UserSession::balance),
                                     engine::json::Field("appid", &UserSession::appid),
                                     engine::json::Field("gameplayedOffline", &UserSession::gameplayedOffline),
                                     engine::json::Field("wins", &UserSession::wins),
                                     engine::json::Field("losecount", &UserSession::losecount),
                                     engine::json::Field("ddnq", &UserSession::ddnq),
                                     engine::json::Field("foldcount", &UserSession::foldcount),
                                     engine::json::Field("bonusplay", &UserSession::bonusplay),
                                     engine::json::Field("bonusfold", &UserSession::bonusfold),
                                     engine::json::Field("login_count", &UserSession::login_count),
                                     engine::json::Field("gameplayedonline", &UserSession::gameplayedonline),
                                     engine::json::Field("gameplayedpractice", &UserSession::gameplayedpractice),
                                     engine::json::Field("level", &UserSession::level),
                                     engine::json::Field("userid", &UserSession::userid),
                                     engine::json::Field("platform", &UserSession::platform),
                                     engine::json::Field("avatar_id", &UserSession::avatar_id),
                                     engine::json::Field("_rewardprevious", &UserSession::_rewardprevious),
                                     engine::json::Field("_rewardsatus", &UserSession::_rewardsatus),
                                     engine::json::Field("_rewarddata", &UserSession::_rewarddata),
                                     engine::json::Field("multibalance", &UserSession::multibalance)},
                          RewardTaskFields::Fields());
  }
};

}  // namespace online
