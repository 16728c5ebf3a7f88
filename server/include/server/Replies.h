// The server's own small answer records: the error and status body, the refusal of a rate
// limit, and the gift creation answer. Errors are {"success":false,"message":"..."} with a 4xx or 5xx status.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/JsonFields.h"

namespace server {

struct Reply {
  bool success = false;
  std::string message;

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("success", &Reply::success), engine::json::Field("message", &Reply::message)};
  }
};

// A 429: the error body with the seconds until the caller may try again, which the
// "Retry-After" header carries too.
struct LimitReply {
  bool success = false;
  std::string message;
  int64_t retry_after = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("success", &LimitReply::success),
                      engine::json::Field("message", &LimitReply::message),
                      engine::json::Field("retry_after", &LimitReply::retry_after)};
  }
};

struct GiftCreatedReply {
  bool success = true;
  std::string message;
  int32_t giftid = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("success", &GiftCreatedReply::success),
                      engine::json::Field("message", &GiftCreatedReply::message),
                      engine::json::Field("giftid", &GiftCreatedReply::giftid)};
  }
};

// What the game sends to register: {"username":"Guest","appid":"15"}.
struct RegistrationRequest {
  std::string username;
  std::string appid;

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("username", &RegistrationRequest::username),
                      engine::json::Field("appid", &RegistrationRequest::appid)};
  }
};

}  // namespace server
