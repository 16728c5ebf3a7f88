// RSA keys with OpenSSL: generation, PEM reading, JWK export and RS256 signatures.
#include "server/SigningKey.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>

#include "engine/Base64Url.h"

namespace server {

// Turns one RSA private key into a public JWK set and signed JWTs. Generate and FromPemFile both
// hand the OpenSSL handle to a Pkey, which frees it once, when the last SigningKey sharing it
// goes. The constructor derives the key id from the modulus; Jwks and SignJwt both write that id,
// so a verifier can match a token's header to the published key.
struct SigningKey::Pkey {
  explicit Pkey(EVP_PKEY* key) : pkey(key) {}
  ~Pkey() { EVP_PKEY_free(pkey); }
  Pkey(const Pkey&) = delete;
  Pkey& operator=(const Pkey&) = delete;
  EVP_PKEY* pkey;
};

namespace {

// Both the size generated and the smallest size accepted from a file; FromPemFile's error text
// spells the number out and must change with it.
constexpr int kKeyBits = 2048;

// OpenSSL allocates the number because value starts null, so it is freed here. The bytes are
// big-endian without leading zeros, as a JWK wants: 65537 gives 01 00 01, encoded as AQAB.
std::string BigNumber(EVP_PKEY* key, const char* name) {
  BIGNUM* value = nullptr;
  if (EVP_PKEY_get_bn_param(key, name, &value) != 1) return {};
  std::string bytes(static_cast<size_t>(BN_num_bytes(value)), '\0');
  BN_bn2bin(value, reinterpret_cast<unsigned char*>(bytes.data()));
  BN_free(value);
  return bytes;
}

std::string Sha256(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
  return std::string(reinterpret_cast<char*>(digest), size);
}

}  // namespace

SigningKey::SigningKey(std::shared_ptr<Pkey> key) : key_(std::move(key)) {
  // The same key gets the same id after a restart. substr cuts the encoded hash, not the prefix,
  // so the id has 4 + 16 = 20 characters.
  kid_ = "dev-" + engine::Base64UrlEncode(Sha256(BigNumber(key_->pkey, OSSL_PKEY_PARAM_RSA_N))).substr(0, 16);
}

std::optional<SigningKey> SigningKey::Generate(std::string* error) {
  EVP_PKEY* key = EVP_RSA_gen(kKeyBits);
  if (!key) {
    if (error) *error = "the signing key could not be generated";
    return std::nullopt;
  }
  return SigningKey(std::make_shared<Pkey>(key));
}

std::optional<SigningKey> SigningKey::FromPemFile(const std::string& path, std::string* error) {
  FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    if (error) *error = "cannot read the signing key file " + path;
    return std::nullopt;
  }
  EVP_PKEY* key = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
  std::fclose(file);
  // The null test must come first, as the other checks read the key; EVP_PKEY_free accepts null,
  // so one branch serves every refusal.
  if (!key || EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA || EVP_PKEY_get_bits(key) < kKeyBits) {
    EVP_PKEY_free(key);
    if (error) *error = "the signing key file " + path + " holds no RSA private key of 2048 bits or more";
    return std::nullopt;
  }
  return SigningKey(std::make_shared<Pkey>(key));
}

std::string SigningKey::Jwks() const {
  engine::json::Json jwk{{"kty", "RSA"},
                         {"kid", kid_},
                         {"alg", "RS256"},
                         {"use", "sig"},
                         {"n", engine::Base64UrlEncode(BigNumber(key_->pkey, OSSL_PKEY_PARAM_RSA_N))},
                         {"e", engine::Base64UrlEncode(BigNumber(key_->pkey, OSSL_PKEY_PARAM_RSA_E))}};
  return engine::json::Json{{"keys", engine::json::Json::array({jwk})}}.dump();
}

std::string SigningKey::SignJwt(const engine::json::Json& claims) const {
  engine::json::Json header{{"alg", "RS256"}, {"kid", kid_}, {"typ", "JWT"}};
  std::string input = engine::Base64UrlEncode(header.dump()) + "." + engine::Base64UrlEncode(claims.dump());
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  size_t size = 0;
  std::string signature;
  // The first EVP_DigestSign, without a buffer, only reports the room needed: 256 bytes for a
  // 2048-bit key.
  if (context && EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, key_->pkey) == 1 &&
      EVP_DigestSign(context, nullptr, &size, reinterpret_cast<const unsigned char*>(input.data()), input.size()) ==
          1) {
    signature.resize(size);
    if (EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(input.data()), input.size()) != 1)
      size = 0;
    signature.resize(size);
  }
  EVP_MD_CTX_free(context);
  return input + "." + engine::Base64UrlEncode(signature);
}

}  // namespace server
