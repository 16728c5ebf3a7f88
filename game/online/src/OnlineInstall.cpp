// Adapters from the boot's and the reward check's interfaces, and the platform links, to the web client.
#include "online/OnlineInstall.h"

#include "core/GameVar.h"
#include "core/PlayerRegistration.h"
#include "core/RankRequest.h"
#include "online/CoreWebAPI.h"
#include "online/DeviceCredentials.h"
#include "online/RankElement.h"
#include "online/ServerTournamentDesk.h"
#include "online/SigninSampleScript.h"
#include "online/WebUrls.h"
#include "platform/PlatformLinks.h"

namespace online {
namespace {

// Connects the core interfaces and the platform links to the shared web client. Install sets the
// addresses, opens the stored credentials and configures the client before it installs the
// adapters and the tournament desk that use them. ConnectLinks fills a PlatformLinks with
// callbacks that fetch the client or the sign-in handler at the moment of each call, so the links
// hold no pointer to either.
class ServerRegistration final : public core::PlayerRegistration {
 public:
  engine::Routine RigsterUser() override { return CoreWebAPI::Get().RigsterUser(); }
  void SendUnsentSync() override { CoreWebAPI::Get().SendUnsentSync(); }
};

class ServerRankRequest final : public core::RankRequest {
 public:
  // Returns at once; the request runs as a coroutine on the client, and onReady travels into it by
  // move.
  void RequestOwnRank(const std::string& serverID, std::function<void()> onReady) override {
    auto& client = CoreWebAPI::Get();
    client.StartCoroutine(client.OtherUserData(serverID, std::move(onReady)));
  }
};

}  // namespace

void Install(const OnlineSettings& settings) {
  WebUrls::Configure(settings.serverHost, settings.serverPort, settings.probeUrl, settings.serverScheme);
  // An empty dataDir is passed on as an empty path. Joining it with the file name would give a
  // bare relative name, which points into the working directory.
  DeviceCredentials::Open(settings.dataDir.empty() ? std::filesystem::path() : settings.dataDir / kCredentialsFile);
  CoreWebAPI::Configure({settings.clientKind, settings.dataDir, settings.reachability});
  // SocialPictureAddress puts its own slash after the host, so trailing ones are stripped:
  // "pics//" becomes "pics". A value made only of slashes ends up empty, which turns social
  // pictures off.
  RankElement::pictureHost = settings.pictureHost;
  while (!RankElement::pictureHost.empty() && RankElement::pictureHost.back() == '/') RankElement::pictureHost.pop_back();

  SigninSampleScript::Install(settings.signIn, settings.signInClientId);

  core::PlayerRegistration::Install(std::make_unique<ServerRegistration>());
  core::RankRequest::Install(std::make_unique<ServerRankRequest>());
  ServerTournamentDesk::InstallShared();
}

void ConnectLinks(platform::PlatformLinks& links) {
  links.CheckInternet = [] { return CoreWebAPI::CheckInternet(); };
  links.CheckNetwork = [] { return CoreWebAPI::Get().CheckNetwork(); };
  // On the client's own object, which outlives the scene that asked (a machine or a table
  // being left).
  links.UpdateUserSeesion = [] {
    auto& client = CoreWebAPI::Get();
    client.StartCoroutine(client.UpdateUserSeesion());
  };
  links.NoteUnsentChange = [] { DeviceCredentials::NoteUnsentChange(); };
  links.GetReceivedGifts = [](std::string userID) { return CoreWebAPI::Get().GetReceivedGifts(std::move(userID)); };
  links.DELETEACCOUNT = [] { return CoreWebAPI::Get().DELETEACCOUNT(); };
  // The routine writes its result through `sprite`, so the caller's string must live until the
  // routine ends.
  links.DownloadPicture = [](std::string address, std::string* sprite) {
    return CoreWebAPI::Get().DownloadPicture(std::move(address), sprite);
  };
  // Tests `instance` rather than calling Get(), so with no handler present the answer is simply
  // false.
  links.SignInActive = [] { return SigninSampleScript::instance && SigninSampleScript::instance->activat; };
  links.ResetSignInActive = [] {
    if (auto* handler = SigninSampleScript::instance) handler->activat = false;
  };
  links.SignIn = [](const std::string&) { SigninSampleScript::Get().OnSignInnew(); };
  links.SignOut = [] { SigninSampleScript::Get().OnSignOut(); };
}

}  // namespace online
