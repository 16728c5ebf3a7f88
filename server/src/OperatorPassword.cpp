// PBKDF2 through OpenSSL.
#include "server/OperatorPassword.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <vector>

#include "engine/Base64Url.h"

namespace server {
namespace {

// Turns an operator's password into a salted PBKDF2 record of four parts joined by "$" (scheme,
// iterations, salt, hash) and checks later passwords against such a record. Hashing draws a new
// random salt each time, so the same password gives a different record on every run. Checking
// reads the salt and iteration count back out of the record and derives again with them, so
// records made with different counts work side by side.
constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

struct Parsed {
  int iterations = 0;
  std::string salt;
  std::string hash;
};

std::optional<Parsed> Parse(std::string_view encoded) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t end = encoded.find('$', start);
    parts.push_back(encoded.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (parts.size() != 4 || parts[0] != kScheme) return std::nullopt;
  Parsed parsed;
  auto [end, code] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), parsed.iterations);
  // Parsing stops at the first character that is not a digit, so the end test is what turns away
  // "1000x". The bounds limit how long one password check can take.
  if (code != std::errc() || end != parts[1].data() + parts[1].size() || parsed.iterations < 1000 ||
      parsed.iterations > 10'000'000)
    return std::nullopt;
  auto salt = engine::Base64UrlDecode(parts[2]);
  auto hash = engine::Base64UrlDecode(parts[3]);
  // The hash must be exactly kHashBytes long because CheckOperatorPassword compares that many
  // bytes without looking at its size.
  if (!salt || salt->size() < 8 || !hash || hash->size() != kHashBytes) return std::nullopt;
  parsed.salt = *salt;
  parsed.hash = *hash;
  return parsed;
}

std::string Derive(std::string_view password, const std::string& salt, int iterations) {
  std::string out(kHashBytes, '\0');
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                    reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), iterations,
                    EVP_sha256(), static_cast<int>(out.size()), reinterpret_cast<unsigned char*>(out.data()));
  return out;
}

}  // namespace

std::optional<std::string> HashOperatorPassword(std::string_view password, int iterations) {
  std::string salt(kSaltBytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) != 1)
    return std::nullopt;
  return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + engine::Base64UrlEncode(salt) + "$" +
         engine::Base64UrlEncode(Derive(password, salt, iterations));
}

bool OperatorHashWellFormed(std::string_view encoded) { return Parse(encoded).has_value(); }

bool CheckOperatorPassword(std::string_view password, std::string_view encoded) {
  auto parsed = Parse(encoded);
  if (!parsed) return false;
  std::string derived = Derive(password, parsed->salt, parsed->iterations);
  // The comparison takes the same time wherever the first difference lies, unlike memcmp.
  return CRYPTO_memcmp(derived.data(), parsed->hash.data(), kHashBytes) == 0;
}

}  // namespace server
