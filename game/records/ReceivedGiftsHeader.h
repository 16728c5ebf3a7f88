// Answer envelope of the received gifts list.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/JsonFields.h"
#include "records/GiftsPayload.h"

namespace online {

// Wraps a list of GiftsPayload rows, each described by that type's own Fields(). A default-built
// answer has success false and no rows, so an empty list alone does not tell failure from no
// gifts.
struct ReceivedGiftsHeader {
  std::string message;
  std::vector<GiftsPayload> payload;
  bool success = false;

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("message", &ReceivedGiftsHeader::message),
                      engine::json::Field("payload", &ReceivedGiftsHeader::payload),
                      engine::json::Field("success", &ReceivedGiftsHeader::success)};
  }
};

}  // namespace online
