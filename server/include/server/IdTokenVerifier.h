// Verifies sign-in ID tokens: RS256 signatures against the trusted issuers' key sets (JWKS),
// then the issuer the signing key belongs to, the audience, expiry (with leeway) and subject.
// The account is keyed on the subject only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct IdTokenCheck {
  std::string subject;  // set when the token is valid
  std::string error;    // why it was refused; never contains the token
  bool ok() const { return error.empty(); }
};

class IdTokenVerifier {
 public:
  static constexpr size_t kMaxTokenBytes = 8192;
  static constexpr int64_t kLeewaySeconds = 300;

  // Reads the RSA keys of a JWKS document; nullopt with the reason when it has none usable.
  static std::optional<IdTokenVerifier> FromJwks(std::string_view jwks, std::string issuer, std::string audience,
                                                 std::string* error);
  // A verifier trusting no issuer yet.
  explicit IdTokenVerifier(std::string audience) : audience_(std::move(audience)) {}

  // Trusts the keys of a JWKS document for tokens of `issuer`; false with the reason when the
  // document holds no usable key.
  bool Trust(std::string_view jwks, const std::string& issuer, std::string* error);

  IdTokenCheck Verify(std::string_view token, int64_t nowSeconds) const;

 private:
  struct Key;

  std::string audience_;
  std::multimap<std::string, std::shared_ptr<Key>, std::less<>> keys_;  // by "kid"
};

}  // namespace server
