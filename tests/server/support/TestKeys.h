// RSA test keys made by the tests themselves, their JWKS document, and ID tokens signed with
// them (or deliberately broken) for the sign-in checks.
#pragma once

#include <cstdint>
#include <string>

#include "engine/JsonRecord.h"

namespace servertest {

class TestKey {
 public:
  explicit TestKey(std::string kid);  // a fresh 2048-bit RSA key
  ~TestKey();
  TestKey(const TestKey&) = delete;
  TestKey& operator=(const TestKey&) = delete;

  const std::string& Kid() const { return kid_; }
  // This key's public half as one JWKS entry.
  engine::json::Json Jwk() const;
  // The public key as PEM text (for the "HS256 keyed with the public key" attack).
  std::string PublicPem() const;
  // header.claims signed with RS256 by this key.
  std::string Sign(const engine::json::Json& header, const engine::json::Json& claims) const;

 private:
  std::string kid_;
  void* key_;  // EVP_PKEY
};

// {"keys":[...]} for the given keys.
std::string JwksOf(const TestKey& first, const TestKey* second = nullptr);

// An HS256 token signed with `secret`.
std::string SignHs256(const engine::json::Json& header, const engine::json::Json& claims, const std::string& secret);

// Base64url of the JSON's compact text.
std::string EncodePart(const engine::json::Json& part);

}  // namespace servertest
