// One received gift, as listed for the receiving account.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/JsonFields.h"

namespace online {

// Holds the same seven keys as Gift, listed in a different order and with neutral defaults: an
// untouched row has an empty appid and gifttype 0, where Gift starts at "15" and 1.
struct GiftsPayload {
  std::string appid;
  std::string from_username;
  std::string giftfrom;
  int32_t giftid = 0;
  std::string giftname;
  std::string giftto;
  int32_t gifttype = 0;

  static constexpr auto Fields() {
    // The key strings are separate from the member names, so renaming a member must leave its
    // string unchanged.
    return std::tuple{engine::json::Field("appid", &GiftsPayload::appid),
                      engine::json::Field("from_username", &GiftsPayload::from_username),
                      engine::json::Field("giftfrom", &GiftsPayload::giftfrom),
                      engine::json::Field("giftid", &GiftsPayload::giftid),
                      engine::json::Field("giftname", &GiftsPayload::giftname),
                      engine::json::Field("giftto", &GiftsPayload::giftto),
                      engine::json::Field("gifttype", &GiftsPayload::gifttype)};
  }
};

}  // namespace online
