// Adapters from the boot's, the reward check's and the hub's interfaces to the web client.
#include "online/OnlineInstall.h"

#include "core/GameVar.h"
#include "core/PlayerRegistration.h"
#include "core/RankRequest.h"
#include "home/HubServices.h"
#include "online/CoreWebAPI.h"
#include "online/DesktopSignIn.h"
#include "online/DeviceCredentials.h"
#include "online/RankElement.h"
#include "online/SigninSampleScript.h"
#include "online/WebUrls.h"

namespace online {
namespace {

class ServerRegistration final : public core::PlayerRegistration {
 public:
  engine::Routine RigsterUser() override { return CoreWebAPI::Get().RigsterUser(); }
};

class ServerRankRequest final : public core::RankRequest {
 public:
  void RequestOwnRank(const std::string& serverID, std::function<void()> onReady) override {
    auto& client = CoreWebAPI::Get();
    client.StartCoroutine(client.OtherUserData(serverID, std::move(onReady)));
  }
};

class ServerHubApi final : public home::HubWebApi {
 public:
  bool CheckInternet() override { return CoreWebAPI::CheckInternet(); }
  engine::Routine CheckNetwork() override { return CoreWebAPI::Get().CheckNetwork(); }
  engine::Routine UpdateUserSeesion() override { return CoreWebAPI::Get().UpdateUserSeesion(); }
  engine::Routine GetReceivedGifts(std::string userID) override {
    return CoreWebAPI::Get().GetReceivedGifts(std::move(userID));
  }
  engine::Routine DELETEACCOUNT() override { return CoreWebAPI::Get().DELETEACCOUNT(); }
  engine::Routine DownloadPicture(std::string address, std::string* sprite) override {
    return CoreWebAPI::Get().DownloadPicture(std::move(address), sprite);
  }
};

class SignInLink final : public home::AccountLink {
 public:
  bool SignInActive() override { return SigninSampleScript::instance && SigninSampleScript::instance->activat; }
  void ResetSignInActive() override {
    if (auto* handler = SigninSampleScript::instance) handler->activat = false;
  }
  void SignIn(const std::string&) override { SigninSampleScript::Get().OnSignInnew(); }
  void SignOut() override { SigninSampleScript::Get().OnSignOut(); }
};

}  // namespace

void Install(const OnlineSettings& settings) {
  WebUrls::Configure(settings.serverHost, settings.serverPort, settings.probeUrl, settings.serverScheme);
  DeviceCredentials::Open(settings.dataDir.empty() ? std::filesystem::path() : settings.dataDir / kCredentialsFile);
  CoreWebAPI::SetReachability(settings.reachability);
  CoreWebAPI::clientKind = settings.clientKind;
  CoreWebAPI::dataDir = settings.dataDir;
  RankElement::pictureHost = settings.pictureHost;
  while (!RankElement::pictureHost.empty() && RankElement::pictureHost.back() == '/') RankElement::pictureHost.pop_back();

  std::shared_ptr<services::SignIn> signIn = settings.signIn;
  if (!signIn && !settings.signInIssuer.empty())
    signIn = std::make_shared<DesktopSignIn>(DesktopSignInOptions{settings.signInIssuer, settings.signInClientId,
                                                                  settings.urlOpener, {}, 300});
  SigninSampleScript::Install(std::move(signIn), settings.signInClientId);

  core::PlayerRegistration::Install(std::make_unique<ServerRegistration>());
  core::RankRequest::Install(std::make_unique<ServerRankRequest>());
  home::HubWebApi::Install(std::make_unique<ServerHubApi>());
  home::AccountLink::Install(std::make_unique<SignInLink>());
}

}  // namespace online
