// The server's copy of a player's profile, the payload of the registration and sign-in answers.
// "token" is this device's secret for the player, present only in those two answers.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/JsonFields.h"

namespace online {

// Carries a player's profile from the server's answer to the code that restores it. Fields() pairs
// JSON keys with members, and only the paired members travel; the others keep whatever the program
// puts in them. Apart from id, the values stay text as received, so the JSON step does not judge
// whether a number or date is well formed. ProfileImport::Parse does that afterwards, checking the
// values it restores before Apply changes the profile, so one malformed value stops the whole
// import.
struct RegisterUserPayload {
  std::string appid;  // untyped: kept, never read from or written to JSON
  // Whole number as text, for example "50000" for a balance of 50000. It becomes an integer in
  // ProfileImport, where text that is not a whole number makes Parse return nullopt.
  std::string balance;
  // One of the record texts: a string that itself holds a serialized record. UserSession sends the
  // profile's PlayerStats under the same key.
  std::string userstats;
  std::string current_login_at;  // date-time: kept, never read from or written to JSON
  std::string email;  // untyped: kept, never read from or written to JSON
  std::string gameplayedOffline;  // untyped: kept, never read from or written to JSON
  std::string avatar_id;
  std::string gameplayedpractice;  // untyped: kept, never read from or written to JSON
  // The only member that is a number rather than text, so its JSON value is handled as an integer.
  // It is separate from userid, which the game fills with the sign-in account's id when it syncs.
  int64_t id = 0;
  std::string last_login_at;  // untyped: kept, never read from or written to JSON
  std::string level;
  std::string login_count;
  std::string platform;  // untyped: kept, never read from or written to JSON
  std::string userid;
  std::string username;
  std::string wins;  // untyped: kept, never read from or written to JSON
  // Differs from gameplayedOffline above only in the case of one letter, yet the two are separate
  // members. This one is in Fields() and takes part in JSON, the other does not. UserSession sends
  // its count under the spelling with the capital letter.
  std::string gameplayedoffline;
  std::string wincount;
  std::string losecount;
  std::string gameplayedonline;
  // This text and the next two are serialized reward records. They correspond to
  // RewardDataPevious, RewardDataStatus and RewardData in the profile, in that order, which is the
  // same mapping BuildSession uses when sending them.
  std::string _rewardprevious;
  // The key is spelled the same way in UserSession. Keys are matched by their exact text, so a new
  // spelling would have to change in both records and on the server together.
  std::string _rewardsatus;
  std::string _rewarddata;
  // In the session the game sends, this key holds the date-time text of the last bonus, not an
  // amount or a flag.
  std::string _dailybettask1;
  std::string _dailywintask1;
  std::string _dailyroundtask2;
  std::string _dailybetspottask3;
  std::string _dailybetunlocktask4;
  std::string _task1completed;
  std::string _task2completed;
  std::string _task3completed;
  std::string _task4completed;
  std::string _collectedtask1;
  std::string _collectedtask2;
  std::string _collectedtask3;
  std::string _collectedtask4;
  std::string _language;
  std::string _activetask1;
  std::string _activetask2;
  std::string _activetask3;
  std::string _activetask4;
  std::string _previoustask4number;
  std::string _dailytaskreward1;
  std::string _dailytaskreward2;
  std::string _dailytaskreward3;
  std::string _dailytaskreward4;
  std::string _previoustask4complete;
  // Has no counterpart in UserSession, where the last bonus time goes out under _dailybettask1.
  std::string _lastbonus;
  // ProfileImport::Parse rejects a payload without it. Because it is listed in Fields(), writing
  // this record out as JSON includes the secret, so that text does not belong in a log.
  std::string token;

  // Each entry ties the exact wire key to a member pointer, and being static and constexpr the
  // table needs no instance. A member added above without an entry here still compiles but is
  // silently left out of the JSON, which is how the members marked as kept stay off the wire.
  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("balance", &RegisterUserPayload::balance),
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
                      engine::json::Field("_rewarddata", &RegisterUserPayload::_rewarddata),
                      engine::json::Field("_dailybettask1", &RegisterUserPayload::_dailybettask1),
                      engine::json::Field("_dailywintask1", &RegisterUserPayload::_dailywintask1),
                      engine::json::Field("_dailyroundtask2", &RegisterUserPayload::_dailyroundtask2),
                      engine::json::Field("_dailybetspottask3", &RegisterUserPayload::_dailybetspottask3),
                      engine::json::Field("_dailybetunlocktask4", &RegisterUserPayload::_dailybetunlocktask4),
                      engine::json::Field("_task1completed", &RegisterUserPayload::_task1completed),
                      engine::json::Field("_task2completed", &RegisterUserPayload::_task2completed),
                      engine::json::Field("_task3completed", &RegisterUserPayload::_task3completed),
                      engine::json::Field("_task4completed", &RegisterUserPayload::_task4completed),
                      engine::json::Field("_collectedtask1", &RegisterUserPayload::_collectedtask1),
                      engine::json::Field("_collectedtask2", &RegisterUserPayload::_collectedtask2),
                      engine::json::Field("_collectedtask3", &RegisterUserPayload::_collectedtask3),
                      engine::json::Field("_collectedtask4", &RegisterUserPayload::_collectedtask4),
                      engine::json::Field("_language", &RegisterUserPayload::_language),
                      engine::json::Field("_activetask1", &RegisterUserPayload::_activetask1),
                      engine::json::Field("_activetask2", &RegisterUserPayload::_activetask2),
                      engine::json::Field("_activetask3", &RegisterUserPayload::_activetask3),
                      engine::json::Field("_activetask4", &RegisterUserPayload::_activetask4),
                      engine::json::Field("_previoustask4number", &RegisterUserPayload::_previoustask4number),
                      engine::json::Field("_dailytaskreward1", &RegisterUserPayload::_dailytaskreward1),
                      engine::json::Field("_dailytaskreward2", &RegisterUserPayload::_dailytaskreward2),
                      engine::json::Field("_dailytaskreward3", &RegisterUserPayload::_dailytaskreward3),
                      engine::json::Field("_dailytaskreward4", &RegisterUserPayload::_dailytaskreward4),
                      engine::json::Field("_previoustask4complete", &RegisterUserPayload::_previoustask4complete),
                      engine::json::Field("_lastbonus", &RegisterUserPayload::_lastbonus),
                      engine::json::Field("token", &RegisterUserPayload::token)};
  }
};

}  // namespace online
