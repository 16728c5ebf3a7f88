// An RSA key that signs ID tokens with RS256 and publishes its public half as a JWKS entry:
// the development sign-in issuer's key, made at start or read from a PEM file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/JsonRecord.h"

namespace server {

class SigningKey {
 public:
  // A fresh 2048-bit key; nullopt when the system's random source fails.
  static std::optional<SigningKey> Generate(std::string* error);
  // A private key read from a PEM file; nullopt with the reason (never the key) on failure.
  static std::optional<SigningKey> FromPemFile(const std::string& path, std::string* error);

  // Derived from the public key, so a key read from a file keeps its id across restarts.
  const std::string& Kid() const { return kid_; }
  // {"keys":[this key's public half]}.
  std::string Jwks() const;
  // A compact JWT: header {"alg":"RS256","kid":...,"typ":"JWT"}, the claims, the signature.
  std::string SignJwt(const engine::json::Json& claims) const;

 private:
  struct Pkey;
  explicit SigningKey(std::shared_ptr<Pkey> key);

  std::shared_ptr<Pkey> key_;
  std::string kid_;
};

}  // namespace server
