// The sign-in handler. The service reports on the main thread; a result arriving after the
// handler is gone is dropped.
#include "online/SigninSampleScript.h"

#include "core/HubEvents.h"
#include "core/LocalPlayer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "online/CoreWebAPI.h"
#include "platform/HubFx.h"

namespace online {
namespace {

// Runs the interactive sign-in and turns a success into a signed-in local player. Install stores
// the service and client id for the whole process and has to come before a handler awakes, because
// Awake copies the id into its configuration. OnSignInnew and OnSignIn both check the connection
// and then reach StartSignIn, whose callback leads to OnAuthenticationFinished. That fills
// LocalPlayer, starts the server's account check and posts the events that announce the change.
struct Installed {
  std::shared_ptr<services::SignIn> service;
  std::string clientId;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

void ShowCover(bool shown) { core::HubEvents::Post(shown ? core::HubEvent::CoverShown : core::HubEvent::CoverHidden); }

}  // namespace

// A handler that is already awake keeps its client id, but uses the new service from its next call
// on.
void SigninSampleScript::Install(std::shared_ptr<services::SignIn> service, std::string clientId) {
  Current() = {std::move(service), std::move(clientId)};
}

// The handler is placed in the active scene and goes away with it; the persistent scene serves
// only when none is active. Returning `*instance` for a new handler relies on AddComponent running
// Awake before it returns.
SigninSampleScript& SigninSampleScript::Get() {
  if (!instance || instance->gameObject().IsDestroyed()) {
    auto& scenes = engine::Engine::Get().scenes();
    engine::Scene& scene = scenes.ActiveScene() ? *scenes.ActiveScene() : scenes.PersistentScene();
    scene.AddRoot("SigninSampleScript").AddComponent<SigninSampleScript>();
  }
  return *instance;
}

void SigninSampleScript::Awake() {
  // The first handler keeps the role; a second one does not replace it.
  if (!instance) instance = this;
  // An id already set on the component wins over the installed one.
  if (webClientId.empty()) webClientId = Current().clientId;
  configuration.clientId = webClientId;
  configuration.requestIdToken = true;
  configuration.requestEmail = true;
}

void SigninSampleScript::OnDestroy() {
  // Only the registered handler clears the pointer, so destroying a duplicate does not unregister
  // it.
  if (instance == this) instance = nullptr;
}

void SigninSampleScript::OnSignInnew() {
  if (!CoreWebAPI::CheckInternet()) {
    platform::HubFx::Toast("Your Not connected to Internet", 2);
    return;
  }
  // The sign-in result does not clear this flag; the ResetSignInActive link does. OnSignIn leaves
  // it alone.
  activat = true;
  StartSignIn();
}

engine::Routine SigninSampleScript::OnSignIn() {
  if (!CoreWebAPI::CheckInternet()) {
    platform::HubFx::Toast("Your Not connected to Internet", 2);
    co_return;
  }
  StartSignIn();
  // A fixed pause for whoever awaits this routine. It is not tied to the result, which may arrive
  // sooner or later.
  co_await engine::WaitForSeconds{3};
}

void SigninSampleScript::StartSignIn() {
  core::HubEvents::Post(core::HubEvent::SignInStarted);
  auto service = Current().service;
  if (!service) {
    engine::Log::Warn("Sign-in is not set up: give the sign-in issuer and client id in the settings");
    return;
  }
  service->Configure(configuration);
  // The callback holds a raw `this`, so the token has to be tested before any member is touched.
  auto alive = gameObject().AliveToken();
  service->SignInInteractively([this, alive](const services::SignInResult& result) {
    if (!alive.expired()) OnAuthenticationFinished(result);
  });
}

void SigninSampleScript::OnAuthenticationFinished(const services::SignInResult& task) {
  using core::LocalPlayer;
  ShowCover(true);
  // Only Failed is logged; another unsuccessful status, such as a cancelled sign-in, ends quietly
  // with the cover hidden.
  if (task.status != services::SignInStatus::Success) {
    if (task.status == services::SignInStatus::Failed)
      engine::Log::Debug("Sign-in failed (" + std::to_string(task.errorCode) + "): " + task.errorMessage);
    ShowCover(false);
    return;
  }
  const auto& account = task.account;
  LocalPlayer::Get().emailID = account.email;
  LocalPlayer::Get().name = account.displayName;
  LocalPlayer::Get().ProfileUrl = account.pictureUrl;
  LocalPlayer::Get().isLoggedIn = true;
  // Makes RankElement build a picture address instead of choosing a built-in avatar.
  LocalPlayer::Get().AvatarIndex = -2;
  LocalPlayer::Get().GmailID = account.accountId;
  auto& client = CoreWebAPI::Get();
  // Started on the client, so the check does not depend on this handler's scene, and only after
  // the account fields are filled. The events below do not wait for it to finish.
  client.StartCoroutine(client.CheckServerHasGmailID(account.idToken));
  core::HubEvents::Post(core::HubEvent::ProfileChanged);
  core::HubEvents::Post(core::HubEvent::AccountChanged);
  ShowCover(false);
}

void SigninSampleScript::OnSignOut() {
  core::HubEvents::Post(core::HubEvent::SignInStarted);
  // Without an installed service, signing out only posts the event above.
  if (auto service = Current().service) service->SignOut();
}

}  // namespace online
