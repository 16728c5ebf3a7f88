// The seed's hex text and the seed of a seeded run.
#include "rules/RoundKey.h"

#include <openssl/evp.h>

namespace rules {
namespace {

// Converts a deal seed to and from hex text and makes a seed from a plain number. HexValue accepts
// both cases and gives -1 for other characters, which SeedFromHex turns into an empty result.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string SeedHex(const DealSeed& seed) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(seed.size() * 2);
  for (std::uint8_t byte : seed) {
    // The high half of the byte comes first, so 175 is written as "af".
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0xf]);
  }
  return text;
}

std::optional<DealSeed> SeedFromHex(std::string_view hex) {
  DealSeed seed{};
  // The length must match exactly, so no index below can run past the text.
  if (hex.size() != seed.size() * 2) return std::nullopt;
  for (std::size_t i = 0; i < seed.size(); ++i) {
    const int high = HexValue(hex[2 * i]);
    const int low = HexValue(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    seed[i] = static_cast<std::uint8_t>(high << 4 | low);
  }
  return seed;
}

// The number is hashed as decimal text, so 42 gives the SHA-256 of the two characters "42".
DealSeed SeedFromNumber(std::uint64_t number) {
  const std::string text = std::to_string(number);
  DealSeed seed{};
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), seed.data(), &length, EVP_sha256(), nullptr);
  return seed;
}

}  // namespace rules
