// Verifies sign-in ID tokens: RS256 signatures against the issuer's key set (JWKS), then the
// issuer, audience, expiry (with leeway) and subject. The account is keyed on the subject only.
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

  IdTokenCheck Verify(std::string_view token, int64_t nowSeconds) const;

 private:
  struct Key;
  IdTokenVerifier(std::string issuer, std::string audience) : issuer_(std::move(issuer)), audience_(std::move(audience)) {}

  std::string issuer_;
  std::string audience_;
  std::map<std::string, std::shared_ptr<Key>, std::less<>> keys_;  // by "kid"
};

}  // namespace server
