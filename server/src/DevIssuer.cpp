// The development issuer's pages and endpoints. Codes live in memory for a minute and are
// removed on their first use, whatever its outcome.
#include "server/DevIssuer.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/JsonRecord.h"
#include "engine/Base64Url.h"
#include "engine/PercentEncode.h"
#include "server/HexDigits.h"
#include "server/Token.h"

namespace server {
namespace {

// Acts as an OpenID Connect provider for development, using the authorization code flow with PKCE.
// AuthorizePage shows forms that carry the client's parameters along; Authorize checks them again,
// finds or makes the account, and redirects with a code; Token trades that code and its verifier
// for a signed ID token. Requests share the accounts and the pending codes under one mutex.
// Discovery and Jwks tell a client where the endpoints are and which key verifies the tokens.
constexpr const char* kAuthorizePath = "/dev-issuer/authorize";

// A missing parameter reads as empty text, so the checks treat it like one sent empty.
std::string Param(const WebParams& params, const char* name) {
  auto it = params.find(name);
  return it == params.end() ? std::string() : it->second;
}

// Returns the 32 raw bytes, which callers turn into hex or base64url. The length is passed
// explicitly because the digest may contain zero bytes.
std::string Sha256(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
  return std::string(reinterpret_cast<char*>(digest), size);
}


// RFC 7636: 43 to 128 characters of [A-Za-z0-9-._~].
bool VerifierShaped(const std::string& verifier) {
  if (verifier.size() < 43 || verifier.size() > 128) return false;
  for (unsigned char c : verifier) {
    if (!std::isalnum(c) && c != '-' && c != '.' && c != '_' && c != '~') return false;
  }
  return true;
}

// A SHA-256 digest is 32 bytes, so a challenge that decodes to another length could not match any
// verifier. Refusing it here shows the mistake at the authorize step and not at the token
// exchange.
bool ChallengeShaped(const std::string& challenge) {
  auto bytes = engine::Base64UrlDecode(challenge);
  return bytes && bytes->size() == 32;
}

// Applies to typed names and to those read from the accounts file. Refusing spaces at either end
// avoids accounts that look alike on the page but hash to different subjects.
bool NameOk(const std::string& name) {
  if (name.empty() || name.size() > DevIssuer::kMaxNameBytes || name.front() == ' ' || name.back() == ' ')
    return false;
  // The unsigned type matters: passing std::isalnum a negative char, as bytes above 127 can be, is
  // undefined behaviour.
  for (unsigned char c : name) {
    if (!std::isalnum(c) && c != ' ' && c != '-' && c != '_' && c != '.') return false;
  }
  return true;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// OAuth clients expect these two fields from a token endpoint, so Token reports its failures
// through this and not through WebError.
WebAnswer TokenError(const char* error, const std::string& description) {
  engine::json::Json body{{"error", error}, {"error_description", description}};
  return WebAnswer{400, "application/json", body.dump(), {{"Cache-Control", "no-store"}}};
}

// The policy starts from nothing and opens what the page needs. The loopback hosts stand under
// form-action because browsers may apply it to the redirect that follows a form post, which here
// leads to the client's own port.
WebAnswer Html(std::string body) {
  return WebAnswer{200, "text/html; charset=utf-8", std::move(body),
                   {{"Content-Security-Policy",
                     "default-src 'none'; style-src 'unsafe-inline'; img-src 'self'; form-action 'self' "
                     "http://127.0.0.1:* http://localhost:*; frame-ancestors 'none'"},
                    {"X-Frame-Options", "DENY"},
                    {"Cache-Control", "no-store"}}};
}

constexpr const char* kPageStyle =
    "body{font-family:system-ui,sans-serif;background:#f3f1ec;color:#222;margin:0}"
    "main{max-width:30rem;margin:3rem auto;background:#fff;border-radius:10px;padding:1.5rem 2rem;"
    "box-shadow:0 2px 10px rgba(0,0,0,.12)}h1{font-size:1.3rem;margin:0 0 .3rem}p.note{color:#666;margin:0 0 1rem}"
    "button{font:inherit;cursor:pointer}ul{list-style:none;padding:0;margin:0 0 1.2rem}"
    "li button{width:100%;text-align:left;padding:.6rem .8rem;margin:.25rem 0;border:1px solid #ccc;"
    "border-radius:6px;background:#fafafa}li button:hover{background:#eef4ff;border-color:#7aa7e6}"
    "li small{color:#777;display:block}form.new{display:flex;gap:.5rem}"
    "form.new input{flex:1;font:inherit;padding:.5rem;border:1px solid #bbb;border-radius:6px}"
    "form.new button{padding:.5rem 1rem;border:0;border-radius:6px;background:#2f6fd0;color:#fff}";

}  // namespace

DevIssuer::DevIssuer(std::string issuer, std::string clientId, SigningKey key, std::string accountsFile,
                     const Clock& clock)
    : issuer_(std::move(issuer)),
      clientId_(std::move(clientId)),
      key_(std::move(key)),
      accountsFile_(std::move(accountsFile)),
      clock_(clock) {
  // Runs without the mutex, as no other thread can reach the object during construction.
  LoadAccounts();
}

// Takes plain http to a loopback host with an explicit port. The prefix includes the colon, so a
// longer host name that begins with "localhost" does not match.
bool DevIssuer::IsLoopbackRedirect(const std::string& uri) {
  std::string rest;
  for (const char* prefix : {"http://127.0.0.1:", "http://localhost:"}) {
    if (uri.rfind(prefix, 0) == 0) rest = uri.substr(std::string_view(prefix).size());
  }
  size_t digits = 0;
  while (digits < rest.size() && digits < 6 && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
  // The scan stops at six digits, so stoi sees at most five and cannot overflow: "65535" passes,
  // "65536" fails on its value and "123456" on its length. A URI with neither prefix leaves rest
  // empty and fails with zero digits.
  if (digits == 0 || digits > 5 || std::stoi(rest.substr(0, digits)) < 1 || std::stoi(rest.substr(0, digits)) > 65535)
    return false;
  if (digits < rest.size() && rest[digits] != '/') return false;
  // A code appended behind a '#' would become part of the fragment, which browsers do not send to
  // the client's server.
  return rest.find('#') == std::string::npos;
}

WebAnswer DevIssuer::Discovery() const {
  // These lists have to match what the endpoints accept: CheckRequest takes response type code
  // with S256, and Token takes authorization_code and asks for no client secret.
  engine::json::Json document{
      {"issuer", issuer_},
      {"authorization_endpoint", issuer_ + kAuthorizePath},
      {"token_endpoint", issuer_ + "/dev-issuer/token"},
      {"jwks_uri", issuer_ + "/dev-issuer/jwks"},
      {"response_types_supported", {"code"}},
      {"grant_types_supported", {"authorization_code"}},
      {"subject_types_supported", {"public"}},
      {"id_token_signing_alg_values_supported", {"RS256"}},
      {"code_challenge_methods_supported", {"S256"}},
      {"token_endpoint_auth_methods_supported", {"none"}},
      {"scopes_supported", {"openid", "email", "profile"}},
      {"claims_supported", {"iss", "aud", "sub", "email", "email_verified", "name", "picture", "iat", "exp"}},
  };
  return WebAnswer{200, "application/json", document.dump(), {}};
}

WebAnswer DevIssuer::Jwks() const { return WebAnswer{200, "application/json", key_.Jwks(), {}}; }

// Runs for the page and again for the form's post, because the hidden fields come back from the
// browser and may have changed. Returns nothing when the request is acceptable.
std::optional<WebAnswer> DevIssuer::CheckRequest(const WebParams& params) const {
  if (Param(params, "response_type") != "code") return WebError(400, "response_type must be \"code\"");
  if (Param(params, "client_id") != clientId_) return WebError(400, "client_id is not this issuer's client");
  if (!IsLoopbackRedirect(Param(params, "redirect_uri")))
    return WebError(400, "redirect_uri must be http://127.0.0.1:PORT/... or http://localhost:PORT/...");
  if (Param(params, "code_challenge_method") != "S256") return WebError(400, "code_challenge_method must be S256");
  if (!ChallengeShaped(Param(params, "code_challenge")))
    return WebError(400, "code_challenge must be the base64url SHA-256 of the code verifier");
  // Both may be empty. The limit bounds the nonce kept with each pending code and the state copied
  // into the redirect.
  if (Param(params, "state").size() > 512 || Param(params, "nonce").size() > 512)
    return WebError(400, "state and nonce are limited to 512 characters");
  return std::nullopt;
}

WebAnswer DevIssuer::AuthorizePage(const WebParams& params) {
  if (auto refusal = CheckRequest(params)) return *refusal;
  std::string hidden;
  // The list has to name each parameter that CheckRequest and Authorize read, or the post would
  // fail where the page had passed. The values come from the request, so they are escaped for the
  // attribute.
  for (const char* name : {"response_type", "client_id", "redirect_uri", "state", "nonce", "code_challenge",
                           "code_challenge_method", "scope"}) {
    hidden += "<input type=\"hidden\" name=\"" + std::string(name) + "\" value=\"" +
              HtmlEscape(Param(params, name)) + "\">";
  }
  std::ostringstream page;
  page << "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Test sign-in</title>"
       << "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\"><style>" << kPageStyle
       << "</style></head><body><main><h1>Test sign-in</h1>"
       << "<p class=\"note\">A development issuer: pick a test account or make one.</p>";
  // Held to the end of the method, since the loop reads accounts_ while FindOrCreate may be adding
  // to it on another thread.
  std::lock_guard lock(mutex_);
  if (!accounts_.empty()) {
    // Both forms carry the same hidden fields. A button in this one sends "account", the form
    // below sends "name", and FindOrCreate tells the two cases apart by that.
    page << "<form method=\"post\" action=\"" << kAuthorizePath << "\">" << hidden << "<ul>";
    for (const auto& account : accounts_) {
      page << "<li><button name=\"account\" value=\"" << HtmlEscape(account.subject) << "\">"
           << HtmlEscape(account.name) << "<small>" << HtmlEscape(account.email) << "</small></button></li>";
    }
    page << "</ul></form>";
  }
  page << "<form class=\"new\" method=\"post\" action=\"" << kAuthorizePath << "\">" << hidden
       << "<input name=\"name\" placeholder=\"New test account name\" maxlength=\"" << kMaxNameBytes
       << "\" required aria-label=\"New test account name\"><button>Create and sign in</button></form>"
       << "</main></body></html>";
  return Html(page.str());
}

// An account id takes precedence over a name, and an unknown id is an error, not a new account.
// The result is a copy, so the caller can use it after the lock is released.
std::optional<DevIssuer::Account> DevIssuer::FindOrCreate(const WebParams& params, std::string* error) {
  std::string subject = Param(params, "account");
  std::lock_guard lock(mutex_);
  if (!subject.empty()) {
    for (const auto& account : accounts_) {
      if (account.subject == subject) return account;
    }
    *error = "no test account has this id";
    return std::nullopt;
  }
  std::string name = Param(params, "name");
  if (!NameOk(name)) {
    *error = "a test account name is 1 to 40 letters, digits, spaces, '-', '_' or '.'";
    return std::nullopt;
  }
  // The subject depends on the lower-cased name alone: "Ann Lee" and "ANN LEE" both hash "ann lee"
  // and get the same id, after a restart as well.
  std::string key = Lower(name);
  // Twenty hex digits keep 80 bits of the hash, enough to tell test names apart while the id stays
  // short.
  Account account{"dev-" + HexOf(Sha256(key)).substr(0, 20), name, ""};
  for (const auto& known : accounts_) {
    // Typing a known name signs in to the stored account, which keeps the spelling it was first
    // given.
    if (known.subject == account.subject) return known;
  }
  std::string local;
  // Whatever is not a letter or digit becomes a dot, so "ann_lee" gives the local part "ann.lee".
  for (char c : key) local += std::isalnum(static_cast<unsigned char>(c)) ? c : '.';
  account.email = local + "@pelmora.test";
  accounts_.push_back(account);
  SaveAccounts();
  return account;
}

WebAnswer DevIssuer::Authorize(const WebParams& params) {
  if (auto refusal = CheckRequest(params)) return *refusal;
  std::string error;
  auto account = FindOrCreate(params, &error);
  if (!account) return WebError(400, error);
  auto code = MintToken();
  if (!code) return WebError(503, "the issuer could not make a code; try again");
  int64_t now = clock_.NowSeconds();
  {
    // Locked after FindOrCreate has returned, since that method takes the same mutex.
    std::lock_guard lock(mutex_);
    // Expired codes are dropped before the count below, so abandoned sign-ins do not use up the
    // limit. Taking the iterator that erase returns keeps the walk valid.
    for (auto it = codes_.begin(); it != codes_.end();) it = it->second.expiresAt < now ? codes_.erase(it) : ++it;
    if (codes_.size() >= kMaxPendingCodes) return WebError(429, "too many sign-ins are pending; try again soon");
    // The redirect URI and challenge are kept with the code because Token compares them with what
    // the client sends later.
    codes_[*code] = PendingCode{Param(params, "redirect_uri"), Param(params, "code_challenge"),
                                Param(params, "nonce"), *account, now + kCodeSeconds};
  }
  std::string target = Param(params, "redirect_uri");
  // The redirect URI may have a query already: one ending in "/cb" continues with "?code=", one
  // ending in "/cb?x=1" with "&code=".
  target += target.find('?') == std::string::npos ? '?' : '&';
  target += "code=" + *code + "&state=" + engine::PercentEncode(Param(params, "state"));
  return WebAnswer{302, "text/plain", "", {{"Location", target}, {"Cache-Control", "no-store"}}};
}

WebAnswer DevIssuer::Token(const WebParams& params) {
  if (Param(params, "grant_type") != "authorization_code")
    return TokenError("unsupported_grant_type", "only authorization_code is served");
  std::optional<PendingCode> pending;
  {
    // The code is taken out under the lock, so two requests with the same code cannot both get it.
    // The checks below work on the moved copy without holding up other requests.
    std::lock_guard lock(mutex_);
    auto it = codes_.find(Param(params, "code"));
    if (it != codes_.end()) {
      pending = std::move(it->second);
      codes_.erase(it);  // single use, even when the checks below fail
    }
  }
  // A code still works in the second it expires: with kCodeSeconds at 60, one issued at second
  // 1000 is accepted through 1060.
  if (!pending || pending->expiresAt < clock_.NowSeconds())
    return TokenError("invalid_grant", "the code is unknown, used or expired");
  if (Param(params, "client_id") != clientId_) return TokenError("invalid_client", "client_id does not match");
  if (Param(params, "redirect_uri") != pending->redirectUri)
    return TokenError("invalid_grant", "redirect_uri does not match the authorization request");
  std::string verifier = Param(params, "code_verifier");
  // This is the S256 method of PKCE: the hashed verifier must equal the stored challenge. The
  // sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
  std::string expected = engine::Base64UrlEncode(Sha256(verifier));
  if (!VerifierShaped(verifier) || expected.size() != pending->challenge.size() ||
      CRYPTO_memcmp(expected.data(), pending->challenge.data(), expected.size()) != 0)
    return TokenError("invalid_grant", "the code verifier does not match the code challenge");
  // This token is not stored, so nothing here can look it up later; the ID token is what carries
  // the account.
  auto accessToken = MintToken();
  if (!accessToken) return TokenError("server_error", "the issuer could not make a token");
  engine::json::Json body{{"access_token", *accessToken},
                          {"token_type", "Bearer"},
                          {"expires_in", kIdTokenSeconds},
                          {"scope", "openid email profile"},
                          {"id_token", IdToken(pending->account, pending->nonce)}};
  return WebAnswer{200, "application/json", body.dump(), {{"Cache-Control", "no-store"}}};
}

std::string DevIssuer::IdToken(const Account& account, const std::string& nonce) const {
  int64_t now = clock_.NowSeconds();
  // An OpenID Connect client checks iss against the issuer it was set up with and aud against its
  // own id, so both come from the values that Discovery and CheckRequest use.
  engine::json::Json claims{{"iss", issuer_},
                            {"aud", clientId_},
                            {"sub", account.subject},
                            {"email", account.email},
                            {"email_verified", true},
                            {"name", account.name},
                            {"picture", issuer_ + "/dev-issuer/picture/" + account.subject},
                            {"iat", now},
                            {"exp", now + kIdTokenSeconds}};
  // Returned when the client sent one, so that it can tie the token to its own request; an empty
  // nonce adds no claim.
  if (!nonce.empty()) claims["nonce"] = nonce;
  return key_.SignJwt(claims);
}

WebAnswer DevIssuer::Picture(const std::string& subject) const {
  // A plain disc coloured from the subject, so each test account looks different.
  std::string digest = HexOf(Sha256(subject)).substr(0, 6);
  // The six hex digits form the fill colour. The subject enters the image through its hash alone,
  // so it needs no escaping, and an unknown subject gets a disc too.
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" height=\"96\" viewBox=\"0 0 96 96\">"
                    "<circle cx=\"48\" cy=\"48\" r=\"46\" fill=\"#" + digest + "\"/></svg>";
  return WebAnswer{200, "image/svg+xml", svg, {{"Cache-Control", "max-age=86400"}}};
}

// An empty path, an unreadable file or a document that is not an array leaves the list empty
// without an error.
void DevIssuer::LoadAccounts() {
  if (accountsFile_.empty()) return;
  std::ifstream file(accountsFile_);
  if (!file) return;
  std::stringstream text;
  text << file.rdbuf();
  auto document = engine::json::Parse(text.str());
  if (!document || !document->is_array()) return;
  for (const auto& entry : *document) {
    if (!entry.is_object()) continue;
    Account account{entry.value("sub", ""), entry.value("name", ""), entry.value("email", "")};
    if (!account.subject.empty() && NameOk(account.name)) accounts_.push_back(account);
  }
}

// Rewrites the whole file from accounts_ without locking, so the caller must hold the mutex, as
// FindOrCreate does. With an empty path the accounts last as long as the process.
void DevIssuer::SaveAccounts() const {
  if (accountsFile_.empty()) return;
  engine::json::Json document = engine::json::Json::array();
  for (const auto& account : accounts_)
    document.push_back({{"sub", account.subject}, {"name", account.name}, {"email", account.email}});
  std::ofstream(accountsFile_) << document.dump(2) << "\n";
}

}  // namespace server
