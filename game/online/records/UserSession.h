// The session record the game sends with every sync: the whole profile as text fields.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/JsonFields.h"

namespace online {

// Holds a snapshot of the local profile in the form the server's session route takes.
// CoreWebAPI::BuildSession fills it from LocalPlayer, turning numbers, flags and the bonus time
// into text, and Fields() then gives the key for each member. Unlike RegisterUserPayload, every
// member here has an entry in Fields(), so a member left unset is still part of the record as an
// empty string. The device's token has no place in it, since that travels in a request header.
struct UserSession {
  std::string username;
  // Serialized statistics taken from the profile's PlayerStats. BuildSession reads it last, after
  // the rewards have been saved into the profile.
  std::string userstats;
  std::string email;
  std::string balance;
  // The default equals WebUrls::kAppId, and BuildSession assigns that constant over it. Changing
  // only the constant would leave sessions built any other way with "15".
  std::string appid = "15";
  // The key has a capital letter that the matching key of RegisterUserPayload lacks:
  // "gameplayedOffline" goes out here, "gameplayedoffline" is what the answer is read from. JSON
  // keys are case-sensitive, so the two are not interchangeable.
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
  // The sign-in account's id, or "0" when nobody is signed in: an empty GmailID is sent as "0",
  // never as an empty string.
  std::string userid;
  std::string platform;
  std::string avatar_id;
  // The three reward texts are copied from the profile as they stand, already serialized, so in
  // the JSON each is a string value and not a nested object.
  std::string _rewardprevious;
  std::string _rewardsatus;
  std::string _rewarddata;
  // Filled from the profile's TournmentWinAmount; the ordinary balance goes out separately under
  // "balance".
  std::string multibalance;
  // Carries the time of the last bonus as date-time text, from the profile's lastBounsTime.
  // Whoever reads this key must parse a date, whatever the name suggests.
  std::string _dailybettask1;
  // A whole number, the profile's Dailywinamount, while the three members after it are flags
  // written as text. The shared naming does not mean a shared format.
  std::string _dailywintask1;
  std::string _dailyroundtask2;
  std::string _dailybetspottask3;
  std::string _dailybetunlocktask4;
  // The completed and collected groups are separate flags for each of the four tasks, so a task
  // can be completed while its reward is still uncollected.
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
  // The task's number, in decimal text; _previoustask4complete below is the flag that goes with
  // it.
  std::string _previoustask4number;
  std::string _dailytaskreward1;
  std::string _dailytaskreward2;
  std::string _dailytaskreward3;
  std::string _dailytaskreward4;
  std::string _previoustask4complete;

  // The keys are the contract with the server, so renaming a member is harmless as long as its
  // quoted key stays. A new member needs an entry here as well as an assignment in BuildSession,
  // otherwise it is either not sent or sent empty.
  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("username", &UserSession::username),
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
                      engine::json::Field("multibalance", &UserSession::multibalance),
                      engine::json::Field("_dailybettask1", &UserSession::_dailybettask1),
                      engine::json::Field("_dailywintask1", &UserSession::_dailywintask1),
                      engine::json::Field("_dailyroundtask2", &UserSession::_dailyroundtask2),
                      engine::json::Field("_dailybetspottask3", &UserSession::_dailybetspottask3),
                      engine::json::Field("_dailybetunlocktask4", &UserSession::_dailybetunlocktask4),
                      engine::json::Field("_task1completed", &UserSession::_task1completed),
                      engine::json::Field("_task2completed", &UserSession::_task2completed),
                      engine::json::Field("_task3completed", &UserSession::_task3completed),
                      engine::json::Field("_task4completed", &UserSession::_task4completed),
                      engine::json::Field("_collectedtask1", &UserSession::_collectedtask1),
                      engine::json::Field("_collectedtask2", &UserSession::_collectedtask2),
                      engine::json::Field("_collectedtask3", &UserSession::_collectedtask3),
                      engine::json::Field("_collectedtask4", &UserSession::_collectedtask4),
                      engine::json::Field("_language", &UserSession::_language),
                      engine::json::Field("_activetask1", &UserSession::_activetask1),
                      engine::json::Field("_activetask2", &UserSession::_activetask2),
                      engine::json::Field("_activetask3", &UserSession::_activetask3),
                      engine::json::Field("_activetask4", &UserSession::_activetask4),
                      engine::json::Field("_previoustask4number", &UserSession::_previoustask4number),
                      engine::json::Field("_dailytaskreward1", &UserSession::_dailytaskreward1),
                      engine::json::Field("_dailytaskreward2", &UserSession::_dailytaskreward2),
                      engine::json::Field("_dailytaskreward3", &UserSession::_dailytaskreward3),
                      engine::json::Field("_dailytaskreward4", &UserSession::_dailytaskreward4),
                      engine::json::Field("_previoustask4complete", &UserSession::_previoustask4complete)};
  }
};

}  // namespace online
