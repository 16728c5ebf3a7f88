// The development sign-in issuer driven as a game client would: discovery, the authorize page,
// a test account picked or made, the code flow with PKCE, and the ID token accepted by the
// sign-in route. Codes are single use, verifiers must match, redirects stay on loopback.
#include <httplib.h>

#include <gtest/gtest.h>

#include "CodeFlow.h"
#include "LiveServer.h"
#include "LiveTest.h"
#include "engine/Base64Url.h"
#include "engine/PercentEncode.h"

namespace servertest {
namespace {

// Reads the middle part of a dotted header.payload.signature token: for "aa.bb.cc" the dots are at
// 2 and 5, so substr(3, 2) gives "bb". The signature is not checked here; the sign-in route is
// what tests that the token is accepted.
engine::json::Json Claims(const std::string& idToken) {
  size_t first = idToken.find('.');
  size_t second = idToken.find('.', first + 1);
  return engine::json::Json::parse(*engine::Base64UrlDecode(idToken.substr(first + 1, second - first - 1)));
}

// Each test gets its own fixture object, so it starts its own server. The helpers follow the
// flow's order: AuthorizeParams feeds Code, whose result goes to Exchange, whose ID token Claims
// reads.
class DevIssuerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before Start, since arguments are given to the server at launch. DevIssuerOff
    // shows that the routes answer 404 without this one.
    server_.AddArguments({"--dev-issuer"});
    std::string skip;
    ASSERT_TRUE(server_.Start("sqlite", kNow, &skip)) << skip;
    // Read after Start, once the server has its port. There is no trailing slash, because the
    // tests compare the issuer with this string exactly and append paths that begin with one.
    base_ = "http://127.0.0.1:" + std::to_string(server_.Port());
  }

  // A complete, valid request, so that a test which changes one field knows what caused a refusal.
  // The state holds a '&' on purpose, to show that it survives the form, the page and the
  // redirect. The challenge belongs to kVerifier, so a later exchange succeeds only with that
  // verifier.
  httplib::Params AuthorizeParams(const std::string& redirect = kRedirect) const {
    return {{"response_type", "code"},         {"client_id", kAudience},
            {"redirect_uri", redirect},        {"state", "st&te=1"},
            {"code_challenge", Challenge(kVerifier)}, {"code_challenge_method", "S256"},
            {"scope", "openid email profile"}, {"nonce", "n-1"}};
  }

  // A form post, encoded here so that reserved characters in values reach the server intact.
  httplib::Result Post(const std::string& path, const httplib::Params& params) {
    std::string body;
    // Unencoded, the state "st&te=1" would be read as two fields, state=st and te=1. The names are
    // plain words and need no encoding.
    for (const auto& [name, value] : params) body += (body.empty() ? "" : "&") + name + "=" + engine::PercentEncode(value);
    httplib::Client client("127.0.0.1", server_.Port());
    return client.Post(path, body, "application/x-www-form-urlencoded");
  }

  // Picks or makes an account on the authorize page; the code from the redirect.
  std::string Code(const std::string& field, const std::string& value) {
    auto params = AuthorizeParams();
    // The field decides the path: "name" makes an account, while "account" with a known subject
    // picks one already there.
    params.emplace(field, value);
    auto reply = Post("/dev-issuer/authorize", params);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(reply && reply->status == 302) << (reply ? reply->body : "no answer");
    if (!reply) return "";
    std::string location = reply->get_header_value("Location");
    EXPECT_EQ(location.rfind(std::string(kRedirect) + "?code=", 0), 0u) << location;
    // The HTTP client hands Location over percent-decoded: the state comes back whole.
    EXPECT_TRUE(location.ends_with("&state=st&te=1")) << location;
    // Skips the five characters of "code=" and reads up to the next '&': "?code=abc&state=..."
    // gives "abc".
    size_t start = location.find("code=") + 5;
    return location.substr(start, location.find('&', start) - start);
  }

  // The redirect and client are the same as in AuthorizeParams, so only the code and the verifier
  // can make an exchange fail. The result is empty when no answer came, so check it before reading
  // the status.
  httplib::Result Exchange(const std::string& code, const std::string& verifier) {
    return Post("/dev-issuer/token", {{"grant_type", "authorization_code"},
                                      {"code", code},
                                      {"redirect_uri", kRedirect},
                                      {"client_id", kAudience},
                                      {"code_verifier", verifier}});
  }

  LiveServer server_;
  std::string base_;
};

TEST_F(DevIssuerTest, DiscoveryNamesTheEndpointsUnderTheBaseUrl) {
  auto discovery = server_.Call("GET", "/.well-known/openid-configuration");
  ASSERT_EQ(discovery.status, 200) << discovery.body;
  EXPECT_EQ(discovery.json["issuer"], base_);
  EXPECT_EQ(discovery.json["authorization_endpoint"], base_ + "/dev-issuer/authorize");
  EXPECT_EQ(discovery.json["token_endpoint"], base_ + "/dev-issuer/token");
  EXPECT_EQ(discovery.json["jwks_uri"], base_ + "/dev-issuer/jwks");
  // S256 is the only method listed, in step with the refusal of "plain" in the last fixture test.
  EXPECT_EQ(discovery.json["code_challenge_methods_supported"], engine::json::Json::array({"S256"}));
  auto jwks = server_.Call("GET", "/dev-issuer/jwks");
  ASSERT_EQ(jwks.status, 200);
  EXPECT_EQ(jwks.json["keys"][0]["kty"], "RSA");
  EXPECT_FALSE(jwks.json["keys"][0].contains("d"));  // the public half only
}

TEST_F(DevIssuerTest, TheCodeFlowGivesAnIdTokenTheSignInRouteAccepts) {
  httplib::Client client("127.0.0.1", server_.Port());
  auto page = client.Get("/dev-issuer/authorize", AuthorizeParams(), {});
  ASSERT_TRUE(page && page->status == 200);
  EXPECT_NE(page->body.find("Create and sign in"), std::string::npos);
  EXPECT_NE(page->body.find("st&amp;te=1"), std::string::npos);  // escaped, never raw

  auto tokens = Exchange(Code("name", "Tester One"), kVerifier);
  ASSERT_TRUE(tokens && tokens->status == 200) << (tokens ? tokens->body : "no answer");
  auto answer = engine::json::Json::parse(tokens->body);
  std::string idToken = answer["id_token"];
  auto claims = Claims(idToken);
  EXPECT_EQ(claims["iss"], base_);
  EXPECT_EQ(claims["aud"], kAudience);
  EXPECT_EQ(claims["name"], "Tester One");
  EXPECT_EQ(claims["nonce"], "n-1");
  EXPECT_NE(claims["email"].get<std::string>().find('@'), std::string::npos);
  // rfind with position 0 matches only at the start, so this checks that the picture is served
  // under the issuer's own address.
  EXPECT_EQ(claims["picture"].get<std::string>().rfind(base_ + "/", 0), 0u);
  // Compares the two times with each other, so the check does not depend on the clock the issuer
  // uses.
  EXPECT_EQ(claims["exp"].get<int64_t>() - claims["iat"].get<int64_t>(), 3600);
  std::string subject = claims["sub"];

  // The account is now listed, and picking it signs in as the same subject.
  page = client.Get("/dev-issuer/authorize", AuthorizeParams(), {});
  EXPECT_NE(page->body.find("Tester One"), std::string::npos);
  // A new code is needed, as the first was used up. The subjects are compared rather than the
  // tokens, which need not be identical.
  auto again = Exchange(Code("account", subject), kVerifier);
  ASSERT_TRUE(again && again->status == 200);
  EXPECT_EQ(Claims(engine::json::Json::parse(again->body)["id_token"])["sub"], subject);

  TestPlayer player = server_.Register();
  Headers headers = player.Auth();
  // The route takes the player's own credentials and the ID token together, and the path names the
  // same subject as the token.
  headers["X-Id-Token"] = idToken;
  auto signIn = server_.Call("GET", "/useremaillogin/15/" + subject, "", headers);
  EXPECT_EQ(signIn.status, 200) << signIn.body;
  EXPECT_EQ(signIn.json["message"], "account linked to this player");
  // The test key set from the id-jwks-file setting is still trusted beside the issuer.
  TestPlayer other = server_.Register();
  // Replaces the whole set, so the first player's credentials and token do not carry over.
  headers = other.Auth();
  headers["X-Id-Token"] = server_.IdToken("file-account", Seconds(kNow));
  EXPECT_EQ(server_.Call("GET", "/useremaillogin/15/file-account", "", headers).status, 200);
}

TEST_F(DevIssuerTest, ACodeNeedsItsVerifierAndServesOnce) {
  std::string code = Code("name", "Tester Two");
  // One character more keeps the verifier at 55, within the 43 to 128 that PKCE allows, so the
  // refusal is about the mismatch and not the length.
  auto wrong = Exchange(code, kVerifier + "x");
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->status, 400);
  EXPECT_EQ(engine::json::Json::parse(wrong->body)["error"], "invalid_grant");
  auto afterWrong = Exchange(code, kVerifier);  // a refused attempt used the code up too
  EXPECT_EQ(afterWrong->status, 400);

  code = Code("name", "Tester Two");
  EXPECT_EQ(Exchange(code, kVerifier)->status, 200);
  auto reused = Exchange(code, kVerifier);
  EXPECT_EQ(reused->status, 400);
  EXPECT_EQ(engine::json::Json::parse(reused->body)["error"], "invalid_grant");
  EXPECT_EQ(Exchange("not-a-code", kVerifier)->status, 400);
}

TEST_F(DevIssuerTest, OnlyLoopbackRedirectsAreServed) {
  for (const char* redirect :
       {"http://evil.test:8000/cb", "https://127.0.0.1:38123/cb", "http://127.0.0.1.evil.test:80/cb",
        "http://127.0.0.1:80@evil.test/cb", "http://localhost/cb", "http://127.0.0.1:0/cb",
        "http://127.0.0.1:99999/cb", "http://[::1]:38123/cb", "http://127.0.0.1:38123/cb#frag", ""}) {
    httplib::Client client("127.0.0.1", server_.Port());
    auto page = client.Get("/dev-issuer/authorize", AuthorizeParams(redirect), {});
    EXPECT_EQ(page->status, 400) << redirect;
    // The post carries its own copy of the redirect, so it must be refused by itself, even if the
    // page was never asked for.
    auto params = AuthorizeParams(redirect);
    params.emplace("name", "Tester Three");
    auto post = Post("/dev-issuer/authorize", params);
    EXPECT_EQ(post->status, 400) << redirect;
    EXPECT_FALSE(post->has_header("Location")) << redirect;
  }
  // The accepted side of the same rules: both ends of the port range, 1 and 65535, either loopback
  // name, and an address without a path.
  for (const char* redirect : {"http://127.0.0.1:38123/cb", "http://localhost:1/", "http://127.0.0.1:65535"}) {
    httplib::Client client("127.0.0.1", server_.Port());
    EXPECT_EQ(client.Get("/dev-issuer/authorize", AuthorizeParams(redirect), {})->status, 200) << redirect;
  }
}

TEST_F(DevIssuerTest, AuthorizeRefusesOtherClientsAndPlainChallenges) {
  struct Case {
    const char* field;
    const char* value;
  };
  // A real S256 challenge is 32 bytes in base64url, which is 43 characters; "short" has 5.
  for (const Case& c : {Case{"client_id", "someone-else"}, Case{"code_challenge_method", "plain"},
                        Case{"code_challenge", "short"}, Case{"response_type", "token"}}) {
    auto params = AuthorizeParams();
    // Params is a multimap, so without the erase the valid value would stay beside the new one and
    // the request would carry both.
    params.erase(c.field);
    params.emplace(c.field, c.value);
    httplib::Client client("127.0.0.1", server_.Port());
    EXPECT_EQ(client.Get("/dev-issuer/authorize", params, {})->status, 400) << c.field;
  }
}

// A plain TEST, because the fixture's SetUp would turn the issuer on.
TEST(DevIssuerOff, IsNotServedUnlessTurnedOn) {
  LiveServer server;
  std::string skip;
  ASSERT_TRUE(server.Start("sqlite", kNow, &skip)) << skip;
  EXPECT_EQ(server.Call("GET", "/.well-known/openid-configuration").status, 404);
  EXPECT_EQ(server.Call("GET", "/dev-issuer/jwks").status, 404);
}

}  // namespace
}  // namespace servertest
