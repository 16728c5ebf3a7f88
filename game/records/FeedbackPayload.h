// One message of the feedback conversation; messagetype "1" is the player's, "2" the operator's.
// `round` is optional: the round a player's message is about, as its record's JSON line (servers
// that do not know the key ignore it).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/JsonFields.h"

namespace online {

struct FeedbackPayload {
  std::string appid;
  std::string userid;
  std::string name;
  std::string message;
  std::string location;
  std::string language;
  std::string messagetype;
  std::string round;

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("appid", &FeedbackPayload::appid),
                      engine::json::Field("userid", &FeedbackPayload::userid),
                      engine::json::Field("name", &FeedbackPayload::name),
                      engine::json::Field("message", &FeedbackPayload::message),
                      engine::json::Field("location", &FeedbackPayload::location),
                      engine::json::Field("language", &FeedbackPayload::language),
                      engine::json::Field("messagetype", &FeedbackPayload::messagetype),
                      engine::json::Field("round", &FeedbackPayload::round)};
  }
};

}  // namespace online
