// Test key generation and token signing with OpenSSL.
#include "TestKeys.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <vector>

#include "engine/Base64Url.h"

namespace servertest {
namespace {

// Makes RSA keys with OpenSSL, publishes their public half as JWKS or PEM, and signs compact
// tokens with them. TestKey owns its key through a void pointer, which keeps OpenSSL out of the
// header; this cast brings the type back. Both signers join the encoded header and claims with a
// dot, sign exactly those characters, and append the signature as the third part. Neither looks at
// the header's alg or kid, so a test can make a token whose header disagrees with its signature.
EVP_PKEY* Pkey(void* key) { return static_cast<EVP_PKEY*>(key); }

// Big-endian bytes without leading zeros, the form a JWK wants before base64url: 65537 gives the
// three bytes 01 00 01. OpenSSL allocates the number because value starts as null, so it is freed
// here.
std::string BigNumber(EVP_PKEY* key, const char* name) {
  BIGNUM* value = nullptr;
  EVP_PKEY_get_bn_param(key, name, &value);
  std::string bytes(static_cast<size_t>(BN_num_bytes(value)), '\0');
  BN_bn2bin(value, reinterpret_cast<unsigned char*>(bytes.data()));
  BN_free(value);
  return bytes;
}

}  // namespace

TestKey::TestKey(std::string kid) : kid_(std::move(kid)), key_(EVP_RSA_gen(2048)) {}

TestKey::~TestKey() { EVP_PKEY_free(Pkey(key_)); }

engine::json::Json TestKey::Jwk() const {
  return engine::json::Json{{"kty", "RSA"},
                            {"kid", kid_},
                            {"alg", "RS256"},
                            {"use", "sig"},
                            {"n", engine::Base64UrlEncode(BigNumber(Pkey(key_), OSSL_PKEY_PARAM_RSA_N))},
                            {"e", engine::Base64UrlEncode(BigNumber(Pkey(key_), OSSL_PKEY_PARAM_RSA_E))}};
}

std::string TestKey::PublicPem() const {
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_PUBKEY(bio, Pkey(key_));
  char* data = nullptr;
  long size = BIO_get_mem_data(bio, &data);
  // data points into the BIO's own memory, so the text is copied before BIO_free.
  std::string pem(data, static_cast<size_t>(size));
  BIO_free(bio);
  return pem;
}

std::string EncodePart(const engine::json::Json& part) { return engine::Base64UrlEncode(part.dump()); }

std::string TestKey::Sign(const engine::json::Json& header, const engine::json::Json& claims) const {
  std::string input = EncodePart(header) + "." + EncodePart(claims);
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  size_t size = 0;
  EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, Pkey(key_));
  // With no buffer this call only reports the largest signature size, 256 bytes for a 2048-bit
  // key; the second call signs and sets the real size, to which the string is then cut.
  EVP_DigestSign(context, nullptr, &size, reinterpret_cast<const unsigned char*>(input.data()), input.size());
  std::string signature(size, '\0');
  EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &size,
                 reinterpret_cast<const unsigned char*>(input.data()), input.size());
  EVP_MD_CTX_free(context);
  signature.resize(size);
  return input + "." + engine::Base64UrlEncode(signature);
}

std::string JwksOf(const TestKey& first, const TestKey* second) {
  engine::json::Json keys = engine::json::Json::array({first.Jwk()});
  if (second) keys.push_back(second->Jwk());
  return engine::json::Json{{"keys", keys}}.dump();
}

std::string SignHs256(const engine::json::Json& header, const engine::json::Json& claims, const std::string& secret) {
  std::string input = EncodePart(header) + "." + EncodePart(claims);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
       reinterpret_cast<const unsigned char*>(input.data()), input.size(), digest, &size);
  // Only size bytes of the buffer are filled, 32 for SHA-256, so the length is passed along.
  return input + "." + engine::Base64UrlEncode(std::string(reinterpret_cast<char*>(digest), size));
}

}  // namespace servertest
