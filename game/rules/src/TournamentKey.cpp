// The tournament round's seed with OpenSSL's one-shot HMAC.
#include "rules/TournamentKey.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>
#include <cstdlib>

namespace rules {

RoundKey TournamentKey(const DealSeed& serverSeed, std::string_view clientSeed, std::uint64_t nonce) {
  RoundKey key;
  key.nonce = nonce;
  unsigned int length = 0;
  // As for the deal stream, a missing hash is a broken installation, not bad data.
  if (HMAC(EVP_sha256(), serverSeed.data(), static_cast<int>(serverSeed.size()),
           reinterpret_cast<const unsigned char*>(clientSeed.data()), clientSeed.size(), key.seed.data(),
           &length) == nullptr ||
      length != key.seed.size()) {
    std::fprintf(stderr, "pelmora: HMAC-SHA256 is not available (tournament key)\n");
    std::abort();
  }
  return key;
}

}  // namespace rules
