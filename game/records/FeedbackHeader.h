// Answer envelope of the feedback conversation, oldest message first.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/JsonFields.h"
#include "records/FeedbackPayload.h"

namespace online {

// Binds each JSON key to the member behind it, while the rows in payload are described by
// FeedbackPayload's own Fields(). A default-built answer has success false and an empty list.
struct FeedbackHeader {
  std::string message;
  std::vector<FeedbackPayload> payload;
  bool success = false;

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("message", &FeedbackHeader::message),
                      engine::json::Field("payload", &FeedbackHeader::payload),
                      engine::json::Field("success", &FeedbackHeader::success)};
  }
};

}  // namespace online
