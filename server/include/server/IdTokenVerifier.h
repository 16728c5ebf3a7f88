// Verifies sign-in ID tokens: RS256 signatures against the trusted issuers' key sets (JWKS),
// then the issuer the signing key belongs to, the audience, expiry (with leeway) and subject.
// The account is keyed on the subject only. Copies share one key set, which a background
// refresh may swap while request threads verify.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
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
  explicit IdTokenVerifier(std::string audience);

  // Trusts the keys of a JWKS document for tokens of `issuer`, for good; false with the reason
  // when the document holds no usable key.
  bool Trust(std::string_view jwks, const std::string& issuer, std::string* error);
  // Trusts the keys of a JWKS document for `issuer` in place of those an earlier Replace gave
  // it (keys from Trust stay). False with the reason, and the keys unchanged, when the document
  // holds no usable key. Safe while other threads verify.
  bool Replace(std::string_view jwks, const std::string& issuer, std::string* error);
  // Called from the verifying thread whenever a token names a key the set does not hold, so a
  // key rotation can be fetched; it must return quickly. Empty turns it off.
  void OnUnknownKey(std::function<void()> callback);

  IdTokenCheck Verify(std::string_view token, int64_t nowSeconds) const;

 private:
  struct Key;
  using KeySet = std::multimap<std::string, std::shared_ptr<const Key>, std::less<>>;  // by "kid"
  // What every copy shares: the current key set, never changed once published, and the hook.
  struct Shared {
    std::mutex mutex;
    std::shared_ptr<const KeySet> keys;
    std::function<void()> onUnknownKey;
  };

  bool AddKeys(std::string_view jwks, const std::string& issuer, bool replaceable, std::string* error);

  std::string audience_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace server
