// Sign-in with an account of an identity provider. The result carries an ID token that the
// game server verifies; the token is a credential: pass it on, never log or store it in the
// clear beyond what the profile needs. Implementations call back on the main thread.
#pragma once

#include <functional>
#include <string>

namespace services {

struct SignInOptions {
  std::string clientId;        // the game's client id at the provider
  bool requestIdToken = true;  // an ID token for the game server
  bool requestEmail = true;
};

struct SignInAccount {
  std::string accountId;  // the provider's stable subject id ("sub")
  std::string email;
  std::string displayName;
  std::string pictureUrl;  // the account picture's address; may be empty
  std::string idToken;
};

enum class SignInStatus { Success, Cancelled, Failed };

struct SignInResult {
  SignInStatus status = SignInStatus::Failed;
  SignInAccount account;     // filled on Success only
  int errorCode = 0;         // the provider's code on Failed
  std::string errorMessage;  // for the log
};

class SignIn {
 public:
  using Done = std::function<void(const SignInResult& result)>;

  virtual ~SignIn() = default;
  virtual void Configure(const SignInOptions& options) = 0;
  // Asks the player to choose an account (a browser page or the platform's dialog).
  virtual void SignInInteractively(Done done) = 0;
  // Signs in again without asking, when the player signed in before; Failed otherwise.
  virtual void SignInSilently(Done done) = 0;
  // Forgets the signed-in account on this device.
  virtual void SignOut() = 0;
  // Signs out and also withdraws the game's access to the account at the provider.
  virtual void Disconnect() = 0;
};

}  // namespace services
