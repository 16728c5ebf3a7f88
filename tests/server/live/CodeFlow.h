// What the live tests send through the development issuer's sign-in flow: the game's redirect
// address and a PKCE verifier with its challenge.
#pragma once

#include <openssl/evp.h>

#include <string>

#include "engine/Base64Url.h"

namespace servertest {

inline constexpr const char* kRedirect = "http://127.0.0.1:38123/callback";
inline const std::string kVerifier = "a-good-verifier-of-enough-length-0123456789-abcdefghij";

// The S256 challenge of a PKCE verifier.
inline std::string Challenge(const std::string& verifier) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(verifier.data(), verifier.size(), digest, &size, EVP_sha256(), nullptr);
  return engine::Base64UrlEncode(std::string(reinterpret_cast<char*>(digest), size));
}

}  // namespace servertest
