// What a round's deal depends on: the device's 32-byte seed and the nonce that numbers the rounds
// dealt with it. The seed is written as 64 lower-case hex digits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

using DealSeed = std::array<std::uint8_t, 32>;

struct RoundKey {
  DealSeed seed{};
  std::uint64_t nonce = 0;
  friend bool operator==(const RoundKey&, const RoundKey&) = default;
};

std::string SeedHex(const DealSeed& seed);
// The seed of 64 hex digits (either case); nullopt for anything else.
std::optional<DealSeed> SeedFromHex(std::string_view hex);
// The seed of a seeded run (tests, automation): SHA-256 of the number's decimal text.
DealSeed SeedFromNumber(std::uint64_t number);

}  // namespace rules
