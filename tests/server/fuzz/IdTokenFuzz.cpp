// Fuzz target: the ID-token reader on arbitrary text, against a key made at start whose
// private half is thrown away: nothing may verify, nothing may crash.
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Base64Url.h"
#include "server/IdTokenVerifier.h"

namespace {

std::string Part(EVP_PKEY* key, const char* name) {
  BIGNUM* value = nullptr;
  EVP_PKEY_get_bn_param(key, name, &value);
  std::string bytes(static_cast<size_t>(BN_num_bytes(value)), '\0');
  BN_bn2bin(value, reinterpret_cast<unsigned char*>(bytes.data()));
  BN_free(value);
  return engine::Base64UrlEncode(bytes);
}

server::IdTokenVerifier MakeVerifier() {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  std::string jwks = R"({"keys":[{"kty":"RSA","kid":"k1","n":")" + Part(key, OSSL_PKEY_PARAM_RSA_N) + R"(","e":")" +
                     Part(key, OSSL_PKEY_PARAM_RSA_E) + R"("}]})";
  EVP_PKEY_free(key);
  auto verifier = server::IdTokenVerifier::FromJwks(jwks, "https://issuer.test", "client.test", nullptr);
  if (!verifier) std::abort();
  return *verifier;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const server::IdTokenVerifier verifier = MakeVerifier();
  std::string_view token(reinterpret_cast<const char*>(data), size);
  if (verifier.Verify(token, 1'709'726'400).ok()) std::abort();
  return 0;
}
