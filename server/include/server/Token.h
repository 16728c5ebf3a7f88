// Player tokens: the secret a device shows to act for a player. Minted from 256 random bits as
// hex; the server keeps only the SHA-256 of each.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

// A fresh token (64 lowercase hex digits), or nullopt when the system's random source fails.
std::optional<std::string> MintToken();

// True for text shaped like a token: 64 lowercase hex digits.
bool LooksLikeToken(std::string_view token);

// SHA-256 of the token as lowercase hex; this is what the store keeps.
std::string HashToken(std::string_view token);

}  // namespace server
