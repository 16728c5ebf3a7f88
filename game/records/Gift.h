// The record the game sends to create a gift.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/JsonFields.h"

namespace online {

// Pairs seven JSON keys with the members that hold them. Names and ids are text, while gifttype
// and giftid are 32-bit numbers.
struct Gift {
  std::string giftname;
  std::string from_username;
  std::string giftfrom;
  std::string giftto;
  // A gift whose type is never set holds 1 here, whereas an untouched GiftsPayload holds 0.
  int32_t gifttype = 1;
  // Text, not a number, although it holds digits.
  std::string appid = "15";
  int32_t giftid = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("giftname", &Gift::giftname),
                      engine::json::Field("from_username", &Gift::from_username),
                      engine::json::Field("giftfrom", &Gift::giftfrom),
                      engine::json::Field("giftto", &Gift::giftto),
                      engine::json::Field("gifttype", &Gift::gifttype),
                      engine::json::Field("appid", &Gift::appid),
                      engine::json::Field("giftid", &Gift::giftid)};
  }
};

}  // namespace online
