// The round's stream over OpenSSL's HMAC-SHA256. The keyed context is made once per stream and
// re-initialised for each block, which keeps the key's padding work out of every block.
#include "rules/DealStream.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace rules {
namespace {

// A deal cannot be made without the hash; the library is part of the system, so a failure here
// is a broken installation, not bad data.
[[noreturn]] void HashFailed(const char* what) {
  std::fprintf(stderr, "pelmora: HMAC-SHA256 is not available (%s)\n", what);
  std::abort();
}

EVP_MAC* HmacAlgorithm() {
  static EVP_MAC* const algorithm = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
  if (algorithm == nullptr) HashFailed("fetch");
  return algorithm;
}

}  // namespace

struct DealStream::Mac {
  EVP_MAC_CTX* context = nullptr;
  ~Mac() { EVP_MAC_CTX_free(context); }
};

DealStream::DealStream(const RoundKey& key) : key_(key) {}
DealStream::~DealStream() = default;
DealStream::DealStream(DealStream&&) noexcept = default;
DealStream& DealStream::operator=(DealStream&&) noexcept = default;

void DealStream::NextBlock() {
  if (!mac_) {
    mac_ = std::make_unique<Mac>();
    mac_->context = EVP_MAC_CTX_new(HmacAlgorithm());
    char digest[] = "SHA256";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 OSSL_PARAM_construct_end()};
    if (mac_->context == nullptr || EVP_MAC_init(mac_->context, key_.seed.data(), key_.seed.size(), params) != 1)
      HashFailed("key");
  } else if (EVP_MAC_init(mac_->context, nullptr, 0, nullptr) != 1) {
    HashFailed("init");
  }
  const std::string message = std::to_string(key_.nonce) + ":" + std::to_string(counter_++);
  std::size_t length = 0;
  if (EVP_MAC_update(mac_->context, reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1 ||
      EVP_MAC_final(mac_->context, block_.data(), &length, block_.size()) != 1 || length != block_.size())
    HashFailed("block");
  wordInBlock_ = 0;
}

std::uint32_t DealStream::NextWord() {
  if (wordInBlock_ == 8) NextBlock();
  const std::uint8_t* bytes = block_.data() + 4 * wordInBlock_++;
  ++wordsTaken_;
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

std::uint32_t DealStream::Below(std::uint32_t n) {
  constexpr std::uint64_t kWords = std::uint64_t{1} << 32;
  const std::uint64_t limit = kWords - kWords % n;
  std::uint64_t x = NextWord();
  while (x >= limit) x = NextWord();
  return static_cast<std::uint32_t>(x % n);
}

}  // namespace rules
