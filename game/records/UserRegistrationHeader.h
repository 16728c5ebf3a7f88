// Answer envelope of the registration and the sign-in lookup.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/JsonFields.h"
#include "records/RegisterUserPayload.h"

namespace online {

// Wraps a RegisterUserPayload with a text message and a success flag, and Fields() ties each of
// the three to its JSON key.
struct UserRegistrationHeader {
  std::string message;
  RegisterUserPayload payload;
  // Starts false, so an envelope nothing has filled in does not read as a success.
  bool success = false;

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("message", &UserRegistrationHeader::message),
                      engine::json::Field("payload", &UserRegistrationHeader::payload),
                      engine::json::Field("success", &UserRegistrationHeader::success)};
  }
};

}  // namespace online
