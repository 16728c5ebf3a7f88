// Server seeds and their commitments with OpenSSL; client seeds checked as UTF-8 text.
#include "server/TournamentSeeds.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>

#include "rules/SeedCommitment.h"
#include "server/HexDigits.h"

namespace server {
namespace {

// Also the size of RandomHex's buffer, so no request for random bytes may exceed it.
constexpr size_t kSeedBytes = 32;
// Counts code points, not bytes, so a valid seed may take up to 256 bytes.
constexpr size_t kMaxClientSeedChars = 64;

std::optional<std::string> RandomHex(size_t bytes) {
  std::array<unsigned char, kSeedBytes> random{};
  // RAND_bytes reports success only with 1; any other result gives no seed at all.
  if (bytes > random.size() || RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) return std::nullopt;
  return HexOf(std::string_view(reinterpret_cast<const char*>(random.data()), bytes));
}

// The length of the UTF-8 sequence starting with `lead`, 0 for a byte no sequence starts with.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 are left out because they could only start overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::optional<std::string> NewServerSeed() { return RandomHex(kSeedBytes); }

// Eight bytes become 16 hex characters, well within ClientSeedOk's limit.
std::optional<std::string> RandomClientSeed() { return RandomHex(8); }

std::string SeedCommitment(std::string_view seedHex) {
  auto seed = rules::SeedFromHex(seedHex);
  // A seed that is not readable hex gives an empty commitment.
  return seed ? rules::SeedCommitment(*seed) : std::string();
}

bool ClientSeedOk(std::string_view clientSeed) {
  size_t characters = 0;
  for (size_t i = 0; i < clientSeed.size(); ++characters) {
    const auto lead = static_cast<unsigned char>(clientSeed[i]);
    const size_t length = SequenceLength(lead);
    // Also refuses a sequence cut off by the end of the text, before its bytes are read.
    if (length == 0 || i + length > clientSeed.size()) return false;
    // The mask drops the lead's length bits: C3 A9 keeps 3, then gives 0xE9.
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(clientSeed[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Two-byte overlong forms were already refused by their lead.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
    if (overlong || surrogate || control || code > 0x10FFFF) return false;
    i += length;
  }
  return characters >= 1 && characters <= kMaxClientSeedChars;
}

}  // namespace server
