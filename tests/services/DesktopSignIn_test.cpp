// The desktop OpenID Connect sign-in against a stand-in issuer on loopback: discovery, the
// browser's trip through the authorize endpoint to the loopback redirect, and the PKCE-checked
// code exchange that yields a signed ID token.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/sha.h>

#include <thread>

#include "TestKeys.h"
#include "engine/Base64Url.h"
#include "engine/Engine.h"
#include "services/DesktopSignIn.h"

namespace {

using services::SignInResult;
using services::SignInStatus;

// Plays a whole desktop sign-in over real loopback HTTP, with the issuer and the browser each on
// threads of their own. The sign-in hands its authorize address to Browser, which is never
// fetched: Browser copies the challenge and nonce from it into Issuer, then calls the redirect
// address from a new thread. The code that arrives there is exchanged at Issuer's token endpoint,
// which checks it against the copied challenge and signs a token with the copied nonce. Meanwhile
// the fixture runs engine frames until the result callback fires. The last test skips the network
// and gives hand-made tokens straight to ReadIdToken.
class Issuer {
 public:
  Issuer() : key_("issuer-key") {
    // The handlers call Url() when a request arrives, not when they are registered, so they see
    // the port bound further down.
    http_.Get("/.well-known/openid-configuration", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(engine::json::Json{{"issuer", Url()},
                                              {"authorization_endpoint", Url() + "/authorize"},
                                              {"token_endpoint", Url() + "/token"},
                                              {"jwks_uri", Url() + "/jwks"}}
                               .dump(),
                           "application/json");
    });
    http_.Post("/token", [this](const httplib::Request& request, httplib::Response& response) {
      const std::string verifier = request.get_param_value("code_verifier");
      unsigned char digest[SHA256_DIGEST_LENGTH];
      // The S256 check of PKCE: the raw digest bytes of the verifier, base64url-encoded, must
      // equal the challenge sent earlier in the authorize address. A hex digest would not match.
      SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
      if (request.get_param_value("code") != "the-code" || engine::Base64UrlEncode(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest)) != challenge ||
          request.get_param_value("client_id") != "game-client") {
        response.status = 400;
        response.set_content(R"({"error":"invalid_grant"})", "application/json");
        return;
      }
      auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
      engine::json::Json claims{{"iss", Url()},        {"aud", "game-client"}, {"sub", "subject-77"},
                                {"nonce", nonce},      {"email", "p@mail.test"}, {"name", "Pat"},
                                {"iat", now.count()}, {"exp", now.count() + 600}};
      // Kept so that a test can compare the account's token with exactly what was issued; it stays
      // empty when the exchange is refused.
      idToken = key_.Sign({{"alg", "RS256"}, {"kid", "issuer-key"}, {"typ", "JWT"}}, claims);
      response.set_content(engine::json::Json{{"id_token", idToken}, {"token_type", "Bearer"}}.dump(), "application/json");
    });
    // Binding comes first so that the port is known before anything asks for Url(). Listening
    // blocks, hence the thread, and the wait after it keeps a test from starting before the server
    // runs.
    port_ = http_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Stopping makes the listening call return, which lets the join finish. Destroying a thread that
  // is still joinable would end the process.
  ~Issuer() {
    http_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Browser::Open fills the challenge and nonce before its redirect thread starts, so they are in
  // place when the token request comes in on the server thread.
  std::string challenge, nonce, idToken;

 private:
  servertest::TestKey key_;
  httplib::Server http_;
  std::thread thread_;
  int port_ = 0;
};

// The system browser: reads the authorize address and comes back to the loopback redirect
// with the issuer's code (or `error`), carrying `state` as given or spoiled.
class Browser : public services::UrlOpener {
 public:
  explicit Browser(Issuer& issuer) : issuer_(issuer) {}
  // The trips read this object's fields, so they must end before it goes away.
  ~Browser() override {
    for (auto& trip : trips_) trip.join();
  }
  // Returns without waiting for the redirect: the request blocks until the loopback listener
  // answers, so it runs on its own thread and the caller can carry on.
  bool Open(std::string_view url) override {
    httplib::Request parsed;
    std::string address(url);
    auto query = address.substr(address.find('?') + 1);
    // Also undoes the percent-encoding, so redirect_uri comes out as a plain address.
    httplib::detail::parse_query_text(query, parsed.params);
    issuer_.challenge = parsed.get_param_value("code_challenge");
    issuer_.nonce = parsed.get_param_value("nonce");
    method = parsed.get_param_value("code_challenge_method");
    std::string redirect = parsed.get_param_value("redirect_uri");
    std::string state = parsed.get_param_value("state");
    trips_.emplace_back([this, redirect, state] {
      auto host = redirect.substr(0, redirect.find('/', 8));
      httplib::Client client(host);
      // This call waits for its reply, so the forged answer is handled before the real one, and
      // the sign-in must still be listening afterwards.
      if (spoilStateFirst) client.Get("/callback?code=stolen&state=forged");
      std::string tail = error.empty() ? "code=the-code" : "error=" + error;
      client.Get("/callback?" + tail + "&state=" + state);
    });
    return true;
  }
  std::string method, error;
  bool spoilStateFirst = false;

 private:
  Issuer& issuer_;
  std::vector<std::thread> trips_;
};

class DesktopSignInFlow : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Get().Reset(); }
  void TearDown() override { engine::Engine::Get().Reset(); }

  SignInResult SignIn(Browser& browser) {
    // The browser lives on the test's stack, so the shared pointer gets a deleter that does
    // nothing. The sign-in object ends with this function, before the browser does.
    services::DesktopSignIn signIn(
        {issuer.Url(), "game-client", std::shared_ptr<services::UrlOpener>(&browser, [](auto*) {}), {}, 60});
    std::optional<SignInResult> result;
    signIn.SignInInteractively([&](const SignInResult& r) { result = r; });
    // Frames until the answer is in: the browser and the issuer take real time, a loaded
    // machine's more.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!result && std::chrono::steady_clock::now() < deadline) {
      engine::Engine::Get().Frame(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A timeout turns into an ordinary failure whose message shows up in the test's output.
    return result.value_or(SignInResult{SignInStatus::Failed, {}, -1, "no result"});
  }

  Issuer issuer;
};

TEST_F(DesktopSignInFlow, TheCodeIsExchangedWithItsVerifierForTheAccountsIdToken) {
  Browser browser(issuer);
  browser.spoilStateFirst = true;  // an answer with another state is turned away
  auto result = SignIn(browser);
  ASSERT_EQ(result.status, SignInStatus::Success) << result.errorMessage;
  EXPECT_EQ(browser.method, "S256");
  EXPECT_EQ(result.account.accountId, "subject-77");
  EXPECT_EQ(result.account.email, "p@mail.test");
  EXPECT_EQ(result.account.displayName, "Pat");
  EXPECT_EQ(result.account.idToken, issuer.idToken);
}

// The redirect carries an error in place of a code, so there is nothing to exchange. The refusal
// must be told apart from a failure.
TEST_F(DesktopSignInFlow, ThePlayerDecliningIsACancellation) {
  Browser browser(issuer);
  browser.error = "access_denied";
  EXPECT_EQ(SignIn(browser).status, SignInStatus::Cancelled);
}

TEST(IdTokenClaims, IssuerAudienceNonceAndExpiryAreChecked) {
  servertest::TestKey key("k");
  auto token = [&](engine::json::Json claims) { return key.Sign({{"alg", "RS256"}, {"kid", "k"}}, claims); };
  engine::json::Json good{{"iss", "https://id.test"}, {"aud", "c"}, {"sub", "s"}, {"nonce", "n"}, {"exp", 2000}};
  // The expected issuer ends in a slash and the claim does not, yet they must match. The time is
  // passed in: 1000 lies before the expiry of 2000.
  EXPECT_EQ(services::ReadIdToken(token(good), "https://id.test/", "c", "n", 1000).status, SignInStatus::Success);
  struct Case {
    const char* key;
    engine::json::Json value;
  };
  // Each case spoils one claim in a fresh copy of the good set, so a failure can only come from
  // that claim. An expiry of 999 is one second past at time 1000.
  for (const Case& c : {Case{"iss", "https://other.test"}, Case{"aud", "other"}, Case{"nonce", "replayed"},
                        Case{"exp", 999}, Case{"sub", ""}}) {
    auto claims = good;
    claims[c.key] = c.value;
    EXPECT_EQ(services::ReadIdToken(token(claims), "https://id.test", "c", "n", 1000).status, SignInStatus::Failed)
        << c.key;
  }
  EXPECT_EQ(services::ReadIdToken("garbage", "https://id.test", "c", "n", 1000).status, SignInStatus::Failed);
}

}  // namespace
