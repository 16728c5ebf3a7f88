// The seed's commitment with OpenSSL's one-shot digest.
#include "rules/SeedCommitment.h"

#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>

namespace rules {

std::string SeedCommitment(const DealSeed& seed) {
  DealSeed digest{};  // a SHA-256 is 32 bytes, as a seed is
  unsigned int length = 0;
  // As for the deal stream, a missing hash is a broken installation, not bad data.
  if (EVP_Digest(seed.data(), seed.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != digest.size()) {
    std::fprintf(stderr, "pelmora: SHA-256 is not available (seed commitment)\n");
    std::abort();
  }
  return SeedHex(digest);
}

}  // namespace rules
