// Readers of request bodies: JSON text to a checked record. Each refuses malformed JSON, wrong
// types, deep nesting, an app id other than the game's and texts over their length caps, with
// a message fit for the 400 answer. They never throw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/FeedbackPayload.h"
#include "records/Gift.h"
#include "records/UserSession.h"
#include "server/Replies.h"

namespace server {

inline constexpr const char* kAppId = "15";
inline constexpr size_t kMaxNameBytes = 64;
inline constexpr size_t kMaxAccountBytes = 255;
inline constexpr size_t kMaxFeedbackBytes = 1000;
inline constexpr size_t kMaxRoundBytes = 8 * 1024;  // a feedback message's attached round record
inline constexpr size_t kMaxProfileTextBytes = 16 * 1024;
inline constexpr const char* kBalanceRule = "\"balance\" should be a whole number of coins, 0 or more";

std::optional<RegistrationRequest> ReadRegistration(std::string_view body, std::string* error);
// Also checks that "balance" is a whole, non-negative number.
std::optional<online::UserSession> ReadSession(std::string_view body, std::string* error);
// Also checks that "userid" is a server id and the message is the player's ("1") and not empty,
// and that "round", when given, is one JSON object within kMaxRoundBytes.
std::optional<online::FeedbackPayload> ReadFeedback(std::string_view body, std::string* error);
std::optional<online::Gift> ReadGift(std::string_view body, std::string* error);

// A decimal number in [min, max] with no sign, spaces or leading zeros; nullopt otherwise.
std::optional<int64_t> ParseId(std::string_view text, int64_t min, int64_t max);

}  // namespace server
