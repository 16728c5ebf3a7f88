// Answer envelope of the weekly leaderboard: the ranking best first, the caller's rank in
// "message" and the week's start in "timeleft".
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/JsonFields.h"
#include "records/DashboardPayload.h"

namespace online {

struct DashboardHeader {
  std::string message;
  std::vector<DashboardPayload> payload;
  bool success = false;
  std::string timeleft;

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("message", &DashboardHeader::message),
                      engine::json::Field("payload", &DashboardHeader::payload),
                      engine::json::Field("success", &DashboardHeader::success),
                      engine::json::Field("timeleft", &DashboardHeader::timeleft)};
  }
};

}  // namespace online
