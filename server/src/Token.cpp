// Token minting and hashing with OpenSSL.
#include "server/Token.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>

#include "server/HexDigits.h"

namespace server {
namespace {

// Mints a token as 32 random bytes in hex, tests a string for that shape, and hashes a token with
// SHA-256. The hash covers the token's text, not the bytes it spells.
constexpr size_t kTokenBytes = 32;

}  // namespace

std::optional<std::string> MintToken() {
  std::array<unsigned char, kTokenBytes> bytes{};
  // Any result but 1 means no random bytes, and the zeroed array must not become a token.
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return std::nullopt;
  return HexOf(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool LooksLikeToken(std::string_view token) {
  if (token.size() != kTokenBytes * 2) return false;
  for (char c : token) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string HashToken(std::string_view token) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(token.data(), token.size(), digest.data(), &size, EVP_sha256(), nullptr);
  return HexOf(std::string_view(reinterpret_cast<const char*>(digest.data()), size));
}

}  // namespace server
