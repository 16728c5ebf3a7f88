// The sign-in handler of the hub: starts a sign-in on the installed sign-in service, takes the
// signed-in account into the profile (its stable subject id as GmailID, never the ID token)
// and hands the ID token to the sign-in import, which is its only use.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "services/SignIn.h"

namespace online {

class SigninSampleScript : public engine::BehaviourOf<SigninSampleScript> {
 public:
  static inline SigninSampleScript* instance = nullptr;
  // The live handler, created in the active scene when there is none.
  static SigninSampleScript& Get();

  std::string webClientId;  // empty: the installed client id
  services::SignInOptions configuration;
  bool activat = false;  // a sign-in was started from here; the hub clears it

  const char* TypeName() const override { return "SigninSampleScript"; }
  void Awake() override;
  void OnDestroy() override;

  void OnSignInnew();
  // As OnSignInnew without touching `activat`, then waits 3 s.
  engine::Routine OnSignIn();
  void OnAuthenticationFinished(const services::SignInResult& task);
  void OnSignOut();

  // The sign-in service and client id in use (installed at start; null: no sign-in).
  static void Install(std::shared_ptr<services::SignIn> service, std::string clientId);

 private:
  void StartSignIn();
};

}  // namespace online
