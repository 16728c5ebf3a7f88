// ID-token verification with OpenSSL: RSA keys built from JWKS moduli and exponents.
#include "server/IdTokenVerifier.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include "engine/JsonRecord.h"
#include "engine/Base64Url.h"

namespace server {

// Checks signed ID tokens against RSA public keys read from JWKS documents. Trust and Replace both
// go through AddKeys, which files usable keys by kid with the issuer they were given for; Verify
// picks keys by the token's kid, tests the signature and only then reads the claims. The key set
// and the unknown-key hook share one state behind a mutex. A published set is not changed: AddKeys
// builds another and swaps the pointer, so Verify holds the lock just long enough to copy it. A
// Key owns its EVP_PKEY, which is why it cannot be copied.
struct IdTokenVerifier::Key {
  Key(EVP_PKEY* key, std::string issuer, bool replaceable)
      : pkey(key), issuer(std::move(issuer)), replaceable(replaceable) {}
  ~Key() { EVP_PKEY_free(pkey); }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  EVP_PKEY* pkey;
  std::string issuer;  // the only issuer this key may sign for
  bool replaceable;    // from Replace: the next Replace for the issuer drops it
};

namespace {

constexpr int kMinKeyBits = 2048;

// Builds a public key from the big-endian bytes of the modulus and exponent. The caller owns the
// result, which is null when any step fails.
EVP_PKEY* RsaPublicKey(const std::string& modulus, const std::string& exponent) {
  BIGNUM* n = BN_bin2bn(reinterpret_cast<const unsigned char*>(modulus.data()), static_cast<int>(modulus.size()), nullptr);
  BIGNUM* e = BN_bin2bn(reinterpret_cast<const unsigned char*>(exponent.data()), static_cast<int>(exponent.size()), nullptr);
  OSSL_PARAM_BLD* builder = OSSL_PARAM_BLD_new();
  OSSL_PARAM* params = nullptr;
  EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
  EVP_PKEY* key = nullptr;
  if (n && e && builder && context && OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_N, n) &&
      OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_E, e) && (params = OSSL_PARAM_BLD_to_param(builder)) &&
      EVP_PKEY_fromdata_init(context) == 1) {
    if (EVP_PKEY_fromdata(context, &key, EVP_PKEY_PUBLIC_KEY, params) != 1) key = nullptr;
  }
  // These all accept null, so this one path cleans up however far the build got.
  EVP_PKEY_CTX_free(context);
  OSSL_PARAM_free(params);
  OSSL_PARAM_BLD_free(builder);
  BN_free(n);
  BN_free(e);
  return key;
}

bool VerifySha256(EVP_PKEY* key, std::string_view data, const std::string& signature) {
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  // Only a result of 1 counts as verified: OpenSSL reports a mismatch as 0 and may report other
  // errors as negative values.
  bool ok = context && EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, key) == 1 &&
            EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                             reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
  EVP_MD_CTX_free(context);
  return ok;
}

std::optional<engine::json::Json> DecodeJsonPart(std::string_view part) {
  auto bytes = engine::Base64UrlDecode(part);
  if (!bytes) return std::nullopt;
  auto json = engine::json::Parse(*bytes);
  if (!json || !json->is_object()) return std::nullopt;
  return json;
}

std::string TextMember(const engine::json::Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<int64_t> TimeMember(const engine::json::Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return std::nullopt;
  double value = it->get<double>();
  // Checked before the cast, since converting a double outside the int64_t range is undefined.
  // Written as a negated range so that NaN is refused too, and the bound leaves ample room for
  // adding the leeway. A fraction is cut off: 1000.9 becomes 1000.
  if (!(value > -1e15 && value < 1e15)) return std::nullopt;
  return static_cast<int64_t>(value);
}

// The claim may be one string or an array of them; in an array a single match is enough, and
// entries that are not strings are passed over.
bool AudienceMatches(const engine::json::Json& claims, const std::string& audience) {
  auto it = claims.find("aud");
  if (it == claims.end()) return false;
  if (it->is_string()) return *it == audience;
  if (!it->is_array()) return false;
  for (const auto& entry : *it) {
    if (entry.is_string() && entry == audience) return true;
  }
  return false;
}

}  // namespace

std::optional<IdTokenVerifier> IdTokenVerifier::FromJwks(std::string_view jwks, std::string issuer,
                                                         std::string audience, std::string* error) {
  if (issuer.empty() || audience.empty()) {
    if (error) *error = "the sign-in issuer and audience must both be set";
    return std::nullopt;
  }
  IdTokenVerifier verifier(std::move(audience));
  if (!verifier.Trust(jwks, issuer, error)) return std::nullopt;
  return verifier;
}

IdTokenVerifier::IdTokenVerifier(std::string audience)
    : audience_(std::move(audience)), shared_(std::make_shared<Shared>()) {
  // Starts as an empty set, not a null pointer, because Verify and AddKeys dereference it
  // unchecked.
  shared_->keys = std::make_shared<const KeySet>();
}

bool IdTokenVerifier::Trust(std::string_view jwks, const std::string& issuer, std::string* error) {
  return AddKeys(jwks, issuer, false, error);
}

bool IdTokenVerifier::Replace(std::string_view jwks, const std::string& issuer, std::string* error) {
  return AddKeys(jwks, issuer, true, error);
}

void IdTokenVerifier::OnUnknownKey(std::function<void()> callback) {
  std::lock_guard lock(shared_->mutex);
  shared_->onUnknownKey = std::move(callback);
}

// Parses and builds the new keys before taking the lock. Unusable entries are skipped one by one;
// the call fails only if the document is malformed or no entry is left, and the current keys then
// stay as they were.
bool IdTokenVerifier::AddKeys(std::string_view jwks, const std::string& issuer, bool replaceable,
                              std::string* error) {
  auto fail = [&](const char* reason) {
    if (error) *error = reason;
    return false;
  };
  if (issuer.empty()) return fail("the sign-in issuer must be set");
  auto document = engine::json::Parse(jwks);
  if (!document || !document->is_object() || !document->contains("keys") || !(*document)["keys"].is_array())
    return fail("the key set is not a JWKS document (an object with a \"keys\" array)");
  KeySet added;
  for (const auto& entry : (*document)["keys"]) {
    if (!entry.is_object() || TextMember(entry, "kty") != "RSA") continue;
    std::string kid = TextMember(entry, "kid");
    std::string alg = TextMember(entry, "alg");
    // A key without a kid could not be named by a token's header. A missing alg is accepted, but
    // one other than RS256 rules the key out.
    if (kid.empty() || (!alg.empty() && alg != "RS256")) continue;
    auto n = engine::Base64UrlDecode(TextMember(entry, "n"));
    auto e = engine::Base64UrlDecode(TextMember(entry, "e"));
    if (!n || !e || n->empty() || e->empty()) continue;
    EVP_PKEY* key = RsaPublicKey(*n, *e);
    if (!key) continue;
    // The holder takes ownership before the size check, so a key that is too short is freed by the
    // continue.
    auto holder = std::make_shared<const Key>(key, issuer, replaceable);
    if (EVP_PKEY_get_bits(key) < kMinKeyBits) continue;
    added.emplace(kid, std::move(holder));
  }
  if (added.empty()) return fail("the key set holds no usable RS256 key with a \"kid\"");
  // Copy on write: verifiers holding the old set finish with it undisturbed.
  std::lock_guard lock(shared_->mutex);
  auto next = std::make_shared<KeySet>();
  for (const auto& [kid, key] : *shared_->keys) {
    // Drops just the keys that an earlier Replace added for this issuer. Keys from Trust, and
    // those of other issuers, are carried over; when Trust is the caller, nothing is dropped.
    if (!(replaceable && key->replaceable && key->issuer == issuer)) next->emplace(kid, key);
  }
  next->merge(added);
  shared_->keys = std::move(next);
  return true;
}

IdTokenCheck IdTokenVerifier::Verify(std::string_view token, int64_t nowSeconds) const {
  auto refuse = [](const char* reason) { return IdTokenCheck{"", reason}; };
  if (token.size() > kMaxTokenBytes) return refuse("the ID token is too long");
  size_t firstDot = token.find('.');
  // A missing first dot is passed on as npos, so the next test covers both. "a.b.c" gives 1 and 3
  // with no third dot, and passes.
  size_t secondDot = firstDot == std::string_view::npos ? firstDot : token.find('.', firstDot + 1);
  if (secondDot == std::string_view::npos || token.find('.', secondDot + 1) != std::string_view::npos)
    return refuse("the ID token is not three dot-separated parts");

  auto header = DecodeJsonPart(token.substr(0, firstDot));
  if (!header) return refuse("the ID token header is malformed");
  // Only RS256: "none" and HMAC algorithms would let anyone who knows the public key sign.
  if (TextMember(*header, "alg") != "RS256") return refuse("the ID token is not signed with RS256");
  std::shared_ptr<const KeySet> keys;
  {
    std::lock_guard lock(shared_->mutex);
    // The copied pointer keeps this set alive while signer points into it, even if AddKeys
    // publishes another meanwhile.
    keys = shared_->keys;
  }
  auto [first, last] = keys->equal_range(TextMember(*header, "kid"));
  if (first == last) {
    std::function<void()> unknownKey;
    {
      std::lock_guard lock(shared_->mutex);
      // Copied out and called after the lock is released, so the hook may take locks of its own or
      // call back into the verifier. The present token is refused either way; the hook can only
      // help later ones.
      unknownKey = shared_->onUnknownKey;
    }
    if (unknownKey) unknownKey();
    return refuse("the ID token names an unknown key");
  }
  auto signature = engine::Base64UrlDecode(token.substr(secondDot + 1));
  if (!signature) return refuse("the ID token signature is malformed");
  const Key* signer = nullptr;
  for (auto key = first; key != last && !signer; ++key) {
    // The signature covers the encoded header and claims with the dot between them, exactly as
    // received, not the decoded JSON.
    if (VerifySha256(key->second->pkey, token.substr(0, secondDot), *signature)) signer = key->second.get();
  }
  if (!signer) return refuse("the ID token signature does not verify");

  auto claims = DecodeJsonPart(token.substr(firstDot + 1, secondDot - firstDot - 1));
  if (!claims) return refuse("the ID token claims are malformed");
  // Compared with the issuer of the key that signed, so with several issuers loaded one cannot
  // sign in another's name.
  if (TextMember(*claims, "iss") != signer->issuer) return refuse("the ID token comes from another issuer");
  if (!AudienceMatches(*claims, audience_)) return refuse("the ID token is meant for another audience");
  auto expires = TimeMember(*claims, "exp");
  if (!expires) return refuse("the ID token has no expiry");
  // The limit itself still passes: with exp 1000 the token is refused from 1001 + kLeewaySeconds
  // on.
  if (nowSeconds > *expires + kLeewaySeconds) return refuse("the ID token has expired");
  // Both nbf and iat are optional, unlike exp; TimeMember's empty result skips the check. The
  // leeway here allows for a clock that runs behind the issuer's.
  if (auto notBefore = TimeMember(*claims, "nbf"); notBefore && nowSeconds + kLeewaySeconds < *notBefore)
    return refuse("the ID token is not valid yet");
  if (auto issued = TimeMember(*claims, "iat"); issued && nowSeconds + kLeewaySeconds < *issued)
    return refuse("the ID token was issued in the future");
  std::string subject = TextMember(*claims, "sub");
  if (subject.empty() || subject.size() > 255) return refuse("the ID token has no usable subject");
  return IdTokenCheck{subject, ""};
}

}  // namespace server
