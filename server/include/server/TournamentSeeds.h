// The tournament's seeds: server seeds of 32 random bytes kept as hex, their commitments (the
// SHA-256 of the seed's bytes, shown before the seed is used), and the client seed a player
// chooses (1 to 64 printable characters of UTF-8 text).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

// A new server seed as 64 lower-case hex digits; nullopt when the system's random source fails.
std::optional<std::string> NewServerSeed();
// SHA-256 of the seed's 32 bytes (not of its hex text), as lower-case hex; "" for text that is
// not a seed's 64 hex digits.
std::string SeedCommitment(std::string_view seedHex);
// 1 to 64 characters of valid UTF-8 with no control characters.
bool ClientSeedOk(std::string_view clientSeed);
// A client seed for a player who gave none: 16 random hex digits.
std::optional<std::string> RandomClientSeed();

}  // namespace server
