// The authorization-code flow with PKCE (RFC 7636) on a loopback redirect (RFC 8252): a fresh
// verifier, state and nonce per attempt, the browser sent to the issuer, the code taken from
// the redirect only when its state matches, then exchanged at the token endpoint.
#include "services/DesktopSignIn.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <chrono>
#include <thread>

#include "engine/Base64Url.h"
#include "engine/Engine.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/PercentEncode.h"

namespace services {
namespace {

// Signs the player in through the system browser with one worker thread per attempt.
// SignInInteractively binds a local port, then the worker fetches the issuer's endpoints, has the
// browser opened, listens for the redirect, trades the code for tokens and hands the ID token to
// ReadIdToken. A Flow owns the server and the thread; flow_ is its one lasting owner, so a new
// attempt, Cancel or destruction stops the old attempt and waits for its thread. Results reach the
// caller through options_.post, not directly from the worker.
std::optional<std::string> RandomText(std::size_t bytes) {
  std::string raw(bytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) return std::nullopt;
  return engine::Base64UrlEncode(raw);
}

// The hash is encoded from its 32 raw bytes, not from hex text, as the S256 method requires.
std::string Challenge(const std::string& verifier) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
  return engine::Base64UrlEncode(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest));
}

SignInResult Failure(std::string message, int code = 0) {
  SignInResult result;
  result.status = SignInStatus::Failed;
  result.errorCode = code;
  result.errorMessage = std::move(message);
  return result;
}

// "scheme://host:port" and the path of an absolute http(s) address.
std::optional<std::pair<std::string, std::string>> SplitUrl(const std::string& url) {
  auto scheme = url.find("://");
  if (scheme == std::string::npos) return std::nullopt;
  std::string prefix = url.substr(0, scheme);
  if (prefix != "http" && prefix != "https") return std::nullopt;
  auto path = url.find('/', scheme + 3);
  if (path == std::string::npos) return std::pair{url, std::string("/")};
  return std::pair{url.substr(0, path), url.substr(path)};
}

// Sends a GET when formBody is null and a POST otherwise. Each nullopt comes with a text in
// *error, so error must not be null.
std::optional<engine::json::Json> FetchJson(const std::string& url, const std::string* formBody, std::string* error) {
  auto parts = SplitUrl(url);
  if (!parts) {
    *error = "not an http or https address: " + url;
    return std::nullopt;
  }
  httplib::Client client(parts->first);
  client.set_connection_timeout(10, 0);
  client.set_read_timeout(20, 0);
  auto answer = formBody ? client.Post(parts->second, *formBody, "application/x-www-form-urlencoded")
                         : client.Get(parts->second);
  if (!answer) {
    *error = "no answer from " + parts->first + " (" + httplib::to_string(answer.error()) + ")";
    return std::nullopt;
  }
  // The body is parsed before the status is judged, because a refusal's JSON can name the reason.
  auto json = engine::json::Parse(answer->body, error);
  if (!json || !json->is_object()) {
    *error = "the issuer answered status " + std::to_string(answer->status) + " without a JSON object";
    return std::nullopt;
  }
  if (answer->status != 200) {
    *error = "the issuer refused (" + std::to_string(answer->status) + "): " + json->value("error", std::string());
    return std::nullopt;
  }
  return json;
}

// A missing claim and one that is not a string both give an empty text, so callers need just one
// test.
std::string Claim(const engine::json::Json& claims, const char* key) {
  auto it = claims.find(key);
  return it != claims.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string TrimSlash(std::string text) {
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

// Reads the middle of the token's three parts and checks its claims against this attempt; the
// account is returned only when issuer, audience, nonce, expiry and subject pass.
SignInResult ReadIdToken(const std::string& idToken, const std::string& issuer, const std::string& clientId,
                         const std::string& nonce, long long nowSeconds) {
  auto first = idToken.find('.');
  auto second = first == std::string::npos ? first : idToken.find('.', first + 1);
  if (second == std::string::npos) return Failure("the ID token is not a signed token");
  // In "aa.bb.cc" the dots are at 2 and 5, so substr(3, 2) takes "bb".
  auto payload = engine::Base64UrlDecode(std::string_view(idToken).substr(first + 1, second - first - 1));
  auto claims = payload ? engine::json::Parse(*payload) : std::nullopt;
  if (!claims || !claims->is_object()) return Failure("the ID token's claims are not readable");
  if (TrimSlash(Claim(*claims, "iss")) != TrimSlash(issuer)) return Failure("the ID token is from another issuer");
  auto aud = claims->find("aud");
  bool forUs = aud != claims->end() &&
               ((aud->is_string() && *aud == clientId) ||
                (aud->is_array() && std::find(aud->begin(), aud->end(), clientId) != aud->end()));
  if (!forUs) return Failure("the ID token is for another client");
  if (Claim(*claims, "nonce") != nonce) return Failure("the ID token does not answer this sign-in");
  auto exp = claims->find("exp");
  // A token whose expiry equals the current second is already refused.
  if (exp == claims->end() || !exp->is_number() || exp->get<long long>() <= nowSeconds)
    return Failure("the ID token has expired");
  SignInResult result;
  result.account.accountId = Claim(*claims, "sub");
  if (result.account.accountId.empty()) return Failure("the ID token names no account");
  result.status = SignInStatus::Success;
  result.account.email = Claim(*claims, "email");
  result.account.displayName = Claim(*claims, "name");
  result.account.pictureUrl = Claim(*claims, "picture");
  result.account.idToken = idToken;
  return result;
}

// The order in the destructor matters: cancelled is set first so the worker reports Cancelled,
// stop ends a running listener, and join keeps the members alive until the worker is done with
// them. It must run on another thread than the worker, which cannot join itself.
struct DesktopSignIn::Flow {
  httplib::Server server;
  std::thread worker;
  std::atomic<bool> cancelled{false};
  ~Flow() {
    cancelled = true;
    server.stop();
    if (worker.joinable()) worker.join();
  }
};

DesktopSignIn::DesktopSignIn(DesktopSignInOptions options) : options_(std::move(options)) {
  if (!options_.post) options_.post = [](std::function<void()> call) { engine::Engine::Get().mainThread().Post(std::move(call)); };
}

DesktopSignIn::~DesktopSignIn() { Cancel(); }

void DesktopSignIn::Configure(const SignInOptions& options) {
  if (!options.clientId.empty()) options_.clientId = options.clientId;
}

void DesktopSignIn::Finish(const Done& done, SignInResult result) {
  options_.post([done, result = std::move(result)] {
    if (done) done(result);
  });
}

// Dropping the Flow waits for its worker. The callback still comes, as a posted call with
// Cancelled, unless a result was already posted.
void DesktopSignIn::Cancel() { flow_.reset(); }

void DesktopSignIn::SignInSilently(Done done) { Finish(done, Failure("no earlier sign-in is kept on this device")); }

void DesktopSignIn::SignOut() { Cancel(); }

void DesktopSignIn::Disconnect() { Cancel(); }

void DesktopSignIn::SignInInteractively(Done done) {
  Cancel();
  if (options_.issuer.empty() || options_.clientId.empty() || !options_.browser) {
    Finish(done, Failure("sign-in needs an issuer, a client id and a browser"));
    return;
  }
  // 32 bytes encode to 43 base64url characters, the shortest verifier PKCE allows.
  auto verifier = RandomText(32), state = RandomText(16), nonce = RandomText(16);
  if (!verifier || !state || !nonce) {
    Finish(done, Failure("no random numbers for the sign-in"));
    return;
  }
  auto flow = std::make_shared<Flow>();
  // The port must be known before the redirect address can be built, so the server binds here and
  // listens later on the worker.
  int port = flow->server.bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    Finish(done, Failure("cannot listen on 127.0.0.1 for the sign-in's answer"));
    return;
  }
  const std::string redirect = "http://127.0.0.1:" + std::to_string(port) + "/callback";
  // Shared by the handler, the worker and the watch thread. The mutex guards code and error;
  // arrived is atomic so that the watch thread can poll it without the lock.
  struct Answer {
    std::mutex mutex;
    std::string code, error;
    std::atomic<bool> arrived{false};
  };
  auto answer = std::make_shared<Answer>();
  // The threads get a plain pointer: a shared one could make the worker the last owner, and ~Flow
  // would then join its own thread.
  Flow* raw = flow.get();
  flow->server.Get("/callback", [answer, expected = *state](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(answer->mutex);
    if (answer->arrived) return;
    // A request with another state gets a 400 and listening goes on, so a stray one does not end
    // the attempt.
    if (request.get_param_value("state") != expected) {
      response.status = 400;
      response.set_content("This sign-in answer is not for this game. Close this window.", "text/plain");
      return;
    }
    answer->code = request.get_param_value("code");
    answer->error = request.get_param_value("error");
    answer->arrived = true;
    response.set_content("Signed in. You can close this window and return to the game.", "text/plain");
  });

  auto post = options_.post;
  auto report = [post, done, raw](SignInResult result) {
    // A stopped attempt reports Cancelled whatever it had reached, even a valid token.
    if (raw->cancelled) result = SignInResult{SignInStatus::Cancelled, {}, 0, "the sign-in was stopped"};
    post([done, result = std::move(result)] {
      if (done) done(result);
    });
  };
  // The worker takes copies and does not capture this, so a later Configure cannot change values
  // it is reading.
  flow->worker = std::thread([options = options_, report, redirect, answer, raw, verifier = *verifier,
                              state = *state, nonce = *nonce] {
    std::string error;
    const std::string issuer = TrimSlash(options.issuer);
    auto discovery = FetchJson(issuer + "/.well-known/openid-configuration", nullptr, &error);
    if (!discovery) return report(Failure("sign-in discovery failed: " + error));
    std::string authorize = Claim(*discovery, "authorization_endpoint"), token = Claim(*discovery, "token_endpoint");
    if (authorize.empty() || token.empty()) return report(Failure("the issuer names no authorize or token endpoint"));
    std::string address = authorize + (authorize.find('?') == std::string::npos ? "?" : "&") +
                          "response_type=code&client_id=" + engine::PercentEncode(options.clientId) +
                          "&redirect_uri=" + engine::PercentEncode(redirect) + "&scope=openid%20email%20profile&state=" + state +
                          "&nonce=" + nonce + "&code_challenge=" + Challenge(verifier) + "&code_challenge_method=S256";
    auto browser = options.browser;
    options.post([browser, address] {
      if (!browser->Open(address)) engine::Log::Warn("Cannot open the browser for the sign-in page");
    });

    // The listener runs until the answer arrives, the time is up or the sign-in is stopped.
    std::atomic<bool> listened{false};
    // The watch thread holds listened by reference, so it must be joined before this scope ends.
    std::thread watch([raw, answer, &listened, seconds = options.timeoutSeconds] {
      auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
      while (!listened) {
        bool over = raw->cancelled || answer->arrived || std::chrono::steady_clock::now() >= end;
        // The test is repeated every 10 ms until listened is set, because a cancel can come after
        // the check below but before the server runs, when there is nothing to stop yet.
        if (over && raw->server.is_running()) raw->server.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    });
    if (!raw->cancelled) raw->server.listen_after_bind();
    listened = true;
    watch.join();

    std::string code;
    {
      std::lock_guard lock(answer->mutex);
      if (!answer->arrived) return report(SignInResult{SignInStatus::Cancelled, {}, 0, "no answer from the browser"});
      // Whatever error the provider sends, such as access_denied, is reported as Cancelled with
      // its text.
      if (!answer->error.empty()) return report(SignInResult{SignInStatus::Cancelled, {}, 0, answer->error});
      code = answer->code;
    }
    // The provider compares redirect_uri with the one in the authorize address and hashes the
    // verifier to match the challenge, so both must be the same values as above.
    std::string form = "grant_type=authorization_code&code=" + engine::PercentEncode(code) +
                       "&redirect_uri=" + engine::PercentEncode(redirect) + "&client_id=" + engine::PercentEncode(options.clientId) +
                       "&code_verifier=" + verifier;
    auto tokens = FetchJson(token, &form, &error);
    if (!tokens) return report(Failure("the token exchange failed: " + error));
    auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    report(ReadIdToken(Claim(*tokens, "id_token"), options.issuer, options.clientId, nonce, now.count()));
  });
  flow_ = std::move(flow);
}

}  // namespace services
