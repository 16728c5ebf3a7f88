// The ID-token table: every way a token can be wrong is refused, and only a well-signed
// RS256 token of the right issuer and audience, within the leeway, yields its subject.
#include <gtest/gtest.h>

#include <functional>

#include "TestKeys.h"
#include "engine/Base64Url.h"
#include "server/IdTokenVerifier.h"

namespace servertest {
namespace {

using Json = engine::json::Json;

// Checks the ID-token verifier with tokens signed on the spot, at a fixed time, so that no result
// depends on the real clock. Header and Claims describe a valid token, which the tests alter
// before TestKey signs it. The fixture's Verify builds a new verifier for each token, trusting
// only trusted_, so no state passes from one case to the next. The last test instead keeps one
// verifier and a copy of it, to follow key sets as they are replaced.
constexpr int64_t kNow = 1'709'726'400;  // 2024-03-06T12:00:00Z
constexpr const char* kIssuer = "https://issuer.test";
constexpr const char* kAudience = "client.test";

class IdTokenTable : public ::testing::Test {
 protected:
  // Runs once for the whole suite, since generating 2048-bit RSA keys is slow. The keys are
  // static, so the tests' lambdas can use them without a capture; the tests only read them.
  static void SetUpTestSuite() {
    trusted_ = new TestKey("k1");
    stranger_ = new TestKey("k1");  // same kid, other key: a forged signature
  }
  static void TearDownTestSuite() {
    delete trusted_;
    delete stranger_;
  }

  static Json Header() { return Json{{"alg", "RS256"}, {"kid", "k1"}, {"typ", "JWT"}}; }
  // Issued a minute before kNow and expiring an hour after it, so the unaltered claims are well
  // inside both limits. A new object each time lets a test change its copy freely.
  static Json Claims() {
    return Json{{"iss", kIssuer}, {"aud", kAudience}, {"sub", "user-1"}, {"iat", kNow - 60}, {"exp", kNow + 3600}};
  }

  server::IdTokenCheck Verify(const std::string& token) {
    std::string error;
    auto verifier = server::IdTokenVerifier::FromJwks(JwksOf(*trusted_), kIssuer, kAudience, &error);
    EXPECT_TRUE(verifier) << error;
    return verifier->Verify(token, kNow);
  }

  static TestKey* trusted_;
  static TestKey* stranger_;
};

TestKey* IdTokenTable::trusted_ = nullptr;
TestKey* IdTokenTable::stranger_ = nullptr;

TEST_F(IdTokenTable, AValidTokenYieldsItsSubject) {
  auto check = Verify(trusted_->Sign(Header(), Claims()));
  EXPECT_TRUE(check.ok()) << check.error;
  EXPECT_EQ(check.subject, "user-1");
  Json listed = Claims();
  // The audience may also be a list, where one matching entry is enough.
  listed["aud"] = Json::array({"other", kAudience});
  EXPECT_TRUE(Verify(trusted_->Sign(Header(), listed)).ok());
}

TEST_F(IdTokenTable, EveryFaultyTokenIsRefused) {
  auto withClaim = [](const char* key, Json value) {
    Json claims = Claims();
    claims[key] = std::move(value);
    return trusted_->Sign(Header(), claims);
  };
  auto withoutClaim = [](const char* key) {
    Json claims = Claims();
    claims.erase(key);
    return trusted_->Sign(Header(), claims);
  };
  auto withHeader = [](const char* key, Json value) {
    Json header = Header();
    header[key] = std::move(value);
    return trusted_->Sign(header, Claims());
  };
  std::string good = trusted_->Sign(Header(), Claims());
  // The part between the first and the last dot: in "h.c.s" these are at 1 and 3, so one character
  // is taken from position 2.
  std::string payload = good.substr(good.find('.') + 1, good.rfind('.') - good.find('.') - 1);
  Json none{{"alg", "none"}, {"kid", "k1"}};
  Json hs256{{"alg", "HS256"}, {"kid", "k1"}};

  struct Case {
    const char* name;
    std::string token;
  };
  // The stranger's token carries the trusted kid, so the key is found and only the signature can
  // give it away. The HS256 row uses the public PEM as the shared secret, which would pass if the
  // verifier let the token choose the algorithm. One "alg none" row ends in an empty signature,
  // the other keeps the real RS256 one. The last row's 9000 characters of padding alone exceed
  // 8192 bytes.
  const std::vector<Case> cases = {
      {"bad signature", stranger_->Sign(Header(), Claims())},
      {"tampered claims", good.substr(0, good.find('.') + 1) + EncodePart(withClaim("sub", "admin")) + good.substr(good.rfind('.'))},
      {"alg none", EncodePart(none) + "." + payload + "."},
      {"alg none with signature", EncodePart(none) + "." + good.substr(good.find('.') + 1)},
      {"HS256 keyed with the public key", SignHs256(hs256, Claims(), trusted_->PublicPem())},
      {"unknown kid", withHeader("kid", "k2")},
      {"missing kid", [&] { Json h = Header(); h.erase("kid"); return trusted_->Sign(h, Claims()); }()},
      {"wrong iss", withClaim("iss", "https://evil.test")},
      {"wrong aud", withClaim("aud", "someone-else")},
      {"aud list without ours", withClaim("aud", Json::array({"a", "b"}))},
      {"expired long ago", withClaim("exp", kNow - 86400)},
      {"expired just outside the leeway", withClaim("exp", kNow - 301)},
      {"not yet valid beyond the leeway", withClaim("nbf", kNow + 301)},
      {"issued in the future beyond the leeway", withClaim("iat", kNow + 301)},
      {"missing exp", withoutClaim("exp")},
      {"missing sub", withoutClaim("sub")},
      {"empty sub", withClaim("sub", "")},
      {"numeric sub", withClaim("sub", 42)},
      {"malformed base64 header", "@@@." + payload + ".abc"},
      {"malformed base64 signature", good.substr(0, good.rfind('.') + 1) + "a*b"},
      {"padding in base64", good + "=="},
      {"two parts", good.substr(0, good.rfind('.'))},
      {"four parts", good + ".x"},
      {"header not JSON", engine::Base64UrlEncode("nope") + "." + payload + ".sig"},
      {"empty", ""},
      {"over 8 KiB", withClaim("pad", std::string(9000, 'x'))},
  };
  for (const auto& c : cases) {
    auto check = Verify(c.token);
    EXPECT_FALSE(check.ok()) << c.name;
    EXPECT_TRUE(check.subject.empty()) << c.name;
    // The error must not repeat the token, which could otherwise end up in a log. An empty string
    // is found in every string, so for the empty token a character that no message should hold is
    // sought instead.
    EXPECT_EQ(check.error.find(c.token.empty() ? "\x01" : c.token), std::string::npos) << c.name;
  }
}

TEST_F(IdTokenTable, LeewayIsThreeHundredSecondsEachWay) {
  auto withClaim = [](const char* key, int64_t value) {
    Json claims = Claims();
    claims[key] = value;
    return trusted_->Sign(Header(), claims);
  };
  // The limit itself still passes: a token that expired 300 seconds ago is accepted, one at 301 is
  // not. The same edge holds for nbf in the other direction.
  EXPECT_TRUE(Verify(withClaim("exp", kNow - 300)).ok());
  EXPECT_FALSE(Verify(withClaim("exp", kNow - 301)).ok());
  EXPECT_TRUE(Verify(withClaim("nbf", kNow + 300)).ok());
  EXPECT_FALSE(Verify(withClaim("nbf", kNow + 301)).ok());
  EXPECT_TRUE(Verify(withClaim("iat", kNow + 300)).ok());
}

TEST_F(IdTokenTable, KeySetsWithoutUsableKeysAreRefused) {
  std::string error;
  // In turn: no JSON at all, JSON that is not an object, an empty list, a key of another type, and
  // an RSA entry whose modulus is as short as its exponent.
  for (const char* jwks : {"", "[]", R"({"keys":[]})", R"({"keys":[{"kty":"EC","kid":"e"}]})",
                           R"({"keys":[{"kty":"RSA","kid":"r","n":"AQAB","e":"AQAB"}]})"}) {
    EXPECT_FALSE(server::IdTokenVerifier::FromJwks(jwks, kIssuer, kAudience, &error)) << jwks;
  }
  EXPECT_FALSE(server::IdTokenVerifier::FromJwks(JwksOf(*trusted_), "", kAudience, &error));
}

// A refreshed set replaces the one before it for its issuer, and nothing else; copies share it.
TEST_F(IdTokenTable, ReplaceSwapsOnlyTheKeysAnEarlierReplaceGave) {
  // The test turns on how a key comes in: devKey and trusted_ through Trust, fetched and rotated
  // through Replace.
  TestKey fetched("f1"), rotated("f2"), devKey("dev");
  auto tokenOf = [](const TestKey& key, const char* issuer) {
    Json claims = Claims();
    claims["iss"] = issuer;
    // The header names the signing key's own kid, so a refusal here comes from the verifier's key
    // set or the issuer and not from a mismatched signature.
    return key.Sign(Json{{"alg", "RS256"}, {"kid", key.Kid()}}, claims);
  };
  constexpr const char* kDevIssuer = "http://127.0.0.1:8000";
  std::string error;
  server::IdTokenVerifier verifier(kAudience);
  // Copied before any key is added, so whatever the copy accepts below must have reached it
  // through shared state.
  server::IdTokenVerifier copy = verifier;
  int unknownKeys = 0;
  verifier.OnUnknownKey([&] { ++unknownKeys; });
  ASSERT_TRUE(verifier.Trust(JwksOf(devKey), kDevIssuer, &error)) << error;
  ASSERT_TRUE(verifier.Trust(JwksOf(*trusted_), kIssuer, &error)) << error;
  ASSERT_TRUE(verifier.Replace(JwksOf(fetched), kIssuer, &error)) << error;
  EXPECT_TRUE(copy.Verify(tokenOf(fetched, kIssuer), kNow).ok());
  EXPECT_FALSE(copy.Verify(tokenOf(fetched, kDevIssuer), kNow).ok());  // keys sign for their issuer only

  // Replacing through the copy this time shows that sharing works in both directions: the checks
  // after it ask the first verifier.
  ASSERT_TRUE(copy.Replace(JwksOf(rotated), kIssuer, &error)) << error;
  // Still no call, although the copy has already refused a token above.
  EXPECT_EQ(unknownKeys, 0);
  // The second Replace dropped f1, so its kid now matches nothing and the callback runs once.
  EXPECT_EQ(verifier.Verify(tokenOf(fetched, kIssuer), kNow).error, "the ID token names an unknown key");
  EXPECT_EQ(unknownKeys, 1);
  EXPECT_TRUE(verifier.Verify(tokenOf(rotated, kIssuer), kNow).ok());
  EXPECT_TRUE(verifier.Verify(tokenOf(*trusted_, kIssuer), kNow).ok());  // from Trust: stays
  EXPECT_TRUE(verifier.Verify(tokenOf(devKey, kDevIssuer), kNow).ok());

  // A set with nothing usable changes nothing; a bad signature is no unknown key.
  EXPECT_FALSE(verifier.Replace(R"({"keys":[]})", kIssuer, &error));
  EXPECT_TRUE(verifier.Verify(tokenOf(rotated, kIssuer), kNow).ok());
  // This token names k1, which is known, so it fails on the signature and the count stays at 1.
  EXPECT_FALSE(verifier.Verify(stranger_->Sign(Header(), Claims()), kNow).ok());
  EXPECT_EQ(unknownKeys, 1);
  // An empty function takes the callback away: the next token names a dropped key and is still
  // refused, but nothing is counted.
  verifier.OnUnknownKey({});
  EXPECT_FALSE(verifier.Verify(tokenOf(fetched, kIssuer), kNow).ok());
  EXPECT_EQ(unknownKeys, 1);
}

}  // namespace
}  // namespace servertest
