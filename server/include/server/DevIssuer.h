// A development sign-in issuer for local play and tests, off unless a setting turns it on: an
// OpenID Connect issuer under the server's base URL with a discovery document, an authorize
// page where a tester picks or creates a test account, a token endpoint for the authorization
// code flow with PKCE (S256), and its key set. It redirects only to loopback addresses.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/Clock.h"
#include "server/SigningKey.h"
#include "server/WebAnswer.h"

namespace server {

class DevIssuer {
 public:
  static constexpr int64_t kCodeSeconds = 60;
  static constexpr int64_t kIdTokenSeconds = 3600;
  static constexpr size_t kMaxPendingCodes = 1000;
  static constexpr size_t kMaxNameBytes = 40;

  // `issuer` is the server's base URL without a trailing slash; `accountsFile` keeps the test
  // accounts across restarts ("" keeps them in memory only).
  DevIssuer(std::string issuer, std::string clientId, SigningKey key, std::string accountsFile, const Clock& clock);

  const std::string& Issuer() const { return issuer_; }
  std::string JwksText() const { return key_.Jwks(); }

  WebAnswer Discovery() const;                   // GET /.well-known/openid-configuration
  WebAnswer Jwks() const;                        // GET /dev-issuer/jwks
  WebAnswer AuthorizePage(const WebParams& params);  // GET /dev-issuer/authorize
  WebAnswer Authorize(const WebParams& params);      // POST /dev-issuer/authorize
  WebAnswer Token(const WebParams& params);          // POST /dev-issuer/token
  WebAnswer Picture(const std::string& subject) const;  // GET /dev-issuer/picture/{sub}

  // True for http://127.0.0.1:PORT/... and http://localhost:PORT/... with no user part or
  // fragment: the only places a code may be sent.
  static bool IsLoopbackRedirect(const std::string& uri);

 private:
  struct Account {
    std::string subject;
    std::string name;
    std::string email;
  };
  struct PendingCode {
    std::string redirectUri;
    std::string challenge;
    std::string nonce;
    Account account;
    int64_t expiresAt;
  };

  // Checks the authorization request; the error answer when it is not acceptable.
  std::optional<WebAnswer> CheckRequest(const WebParams& params) const;
  std::optional<Account> FindOrCreate(const WebParams& params, std::string* error);
  std::string IdToken(const Account& account, const std::string& nonce) const;
  void LoadAccounts();
  void SaveAccounts() const;

  std::string issuer_;
  std::string clientId_;
  SigningKey key_;
  std::string accountsFile_;
  const Clock& clock_;
  std::mutex mutex_;
  std::vector<Account> accounts_;
  std::unordered_map<std::string, PendingCode> codes_;
};

}  // namespace server
