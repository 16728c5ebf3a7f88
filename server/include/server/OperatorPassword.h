// The operator's password as a salted hash kept in the settings: PBKDF2-HMAC-SHA256, written as
// "pbkdf2-sha256$ITERATIONS$SALT$HASH" (salt and hash in base64url). The password itself is
// never stored; checks compare in constant time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

inline constexpr int kOperatorHashIterations = 600'000;

// A fresh setting value for `password` with a random 16-byte salt; nullopt when the random
// source fails.
std::optional<std::string> HashOperatorPassword(std::string_view password,
                                                int iterations = kOperatorHashIterations);

// True when `encoded` is well formed (iterations from 1,000 to 10,000,000).
bool OperatorHashWellFormed(std::string_view encoded);

// True when `password` matches the setting value `encoded`.
bool CheckOperatorPassword(std::string_view password, std::string_view encoded);

}  // namespace server
