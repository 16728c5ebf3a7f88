// Answer envelope about one other player: the public row and the weekly rank in "message".
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/JsonFields.h"
#include "records/DashboardPayload.h"

namespace online {

struct OtherPlayerHeader {
  std::string message;
  DashboardPayload payload;
  bool success = false;
  std::string timeleft;

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("message", &OtherPlayerHeader::message),
                      engine::json::Field("payload", &OtherPlayerHeader::payload),
                      engine::json::Field("success", &OtherPlayerHeader::success),
                      engine::json::Field("timeleft", &OtherPlayerHeader::timeleft)};
  }
};

}  // namespace online
