// Sign-in on the desktop with OpenID Connect: the authorization-code flow with PKCE through the
// system browser and a loopback redirect on 127.0.0.1. The issuer's endpoints come from its
// discovery document; the ID token comes straight from its token endpoint, and the game server
// verifies its signature. Network work runs on a helper thread; results reach the game through
// the main-thread queue.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/SignIn.h"
#include "services/UrlOpener.h"

namespace services {

struct DesktopSignInOptions {
  std::string issuer;    // "https://accounts.example" (no trailing slash needed)
  std::string clientId;  // the game's client id at the issuer
  std::shared_ptr<UrlOpener> browser;
  // Hands a call to the main thread; the default is the engine's main-thread queue.
  std::function<void(std::function<void()>)> post;
  double timeoutSeconds = 300;  // how long the browser may take
};

class DesktopSignIn : public SignIn {
 public:
  explicit DesktopSignIn(DesktopSignInOptions options);
  ~DesktopSignIn() override;

  void Configure(const SignInOptions& options) override;
  void SignInInteractively(Done done) override;
  // Nothing is kept between runs, so there is no silent sign-in: always Failed.
  void SignInSilently(Done done) override;
  void SignOut() override;
  void Disconnect() override;

 private:
  struct Flow;
  void Finish(const Done& done, SignInResult result);
  void Cancel();

  DesktopSignInOptions options_;
  std::shared_ptr<Flow> flow_;
};

// The claims the game reads from an ID token (its payload, not checked for a signature),
// after checking issuer, audience, nonce and expiry; Failed with the reason otherwise.
SignInResult ReadIdToken(const std::string& idToken, const std::string& issuer, const std::string& clientId,
                         const std::string& nonce, long long nowSeconds);

}  // namespace services
