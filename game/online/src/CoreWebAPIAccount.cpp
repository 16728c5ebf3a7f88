// The account routes of the game server client: registration (and registering again after a
// refused token), the session sync, the sign-in import and the account's deletion. Each builds
// its request in a local variable (see Routine.h on GCC 12), awaits it and reads the answer;
// what does not parse is logged and dropped. After each wait a routine checks the client exists.
#include "online/CoreWebAPI.h"

#include <fstream>

#include "ServerAnswer.h"
#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/HubEvents.h"
#include "core/LocalPlayer.h"
#include "engine/Engine.h"
#include "engine/HttpAwait.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "online/DeviceCredentials.h"
#include "online/HomeSceneStatistics.h"
#include "online/ProfileImport.h"
#include "online/SigninSampleScript.h"
#include "online/WebUrls.h"
#include "records/UserRegistrationHeader.h"
#include "platform/GeneralFX.h"
#include "platform/HubFx.h"

namespace online {
namespace {

using core::LocalPlayer;
using detail::ReadAnswer;
using detail::Succeeded;

// Runs the account's life on this device. RigsterUser and RegisterAgain both get a player through
// RequestRegistration and store its id and token. UpdateUserSeesion sends the profile under that
// id, and a refusal of its token leads back to RegisterAgain. CheckServerHasGmailID either takes
// over the server's profile or rewards a new link, then syncs. DELETEACCOUNT requests the deletion
// and empties the local store before reloading the first scene.
constexpr std::int64_t kSignInReward = 50000;
constexpr const char* kPayloadFile = "payload_data.json";

void ShowCover(bool shown) { core::HubEvents::Post(shown ? core::HubEvent::CoverShown : core::HubEvent::CoverHidden); }

void RefreshHub() { core::HubEvents::Post(core::HubEvent::ProfileChanged); }

// The downloaded copy of the server's profile, without this device's token.
void WritePayloadFile(RegisterUserPayload payload) {
  payload.token.clear();
  const auto& folder = CoreWebAPI::settings().dataDir;
  if (folder.empty()) return;
  std::ofstream out(folder / kPayloadFile, std::ios::binary | std::ios::trunc);
  out << engine::json::Write(payload);
  if (!out) engine::Log::Warn(std::string("Error writing payload JSON file: cannot write ") + kPayloadFile + " in " +
                              folder.string());
}

// Removes the persistent objects of the previous run so the boot starts clean.
void DestroyPersistentGameObjects() {
  if (auto* fx = platform::GeneralFX::instance; fx && !fx->gameObject().IsDestroyed()) fx->DestoryThiObject();
  auto& persistent = engine::Engine::Get().scenes().PersistentScene();
  for (const auto& root : persistent.roots()) {
    for (const auto& component : root->components()) {
      std::string_view type = component->TypeName();
      if (type == "VP_GameModeLoader" || type == "GeneralManager") {
        engine::GameObject::Destroy(root.get());
        // One matching component is enough; going on would look at a root already given to
        // Destroy.
        break;
      }
    }
  }
}

}  // namespace

// Leaves *payload untouched on failure, so callers test for id <= 0. The pointer is used after the
// wait, so the caller must keep the record alive until this routine ends.
engine::Routine CoreWebAPI::RequestRegistration(RegisterUserPayload* payload) {
  auto spec = Request("POST", urlRegister, true, false);
  spec.headers.push_back({"X-Device", DeviceCredentials::Device()});
  spec.body = R"({"username":"Guest","appid":"15"})";
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  auto header = ReadAnswer<UserRegistrationHeader>(answer, "Registration");
  if (!header || !header->success) co_return;
  // Both parts are required: later calls need the id in the path and the token in the header.
  if (header->payload.id <= 0 || header->payload.token.empty()) {
    engine::Log::Warn("Registration: the answer holds no server id or no token; the device registers again later");
    co_return;
  }
  *payload = std::move(header->payload);
}

engine::Routine CoreWebAPI::RigsterUser() {
  if (!CheckInternet()) co_return;
  RegisterUserPayload payload;
  co_await RequestRegistration(&payload);
  if (payload.id <= 0) co_return;
  LocalPlayer::Get().serverID = std::to_string(payload.id);
  LocalPlayer::Get().name = "Guest" + LocalPlayer::Get().serverID;
  DeviceCredentials::SetToken(payload.token);
  // Kept with the profile at once: a game ended before its next save stays this player.
  LocalPlayer::Get().SaveLocalPlayer();
}

engine::Routine CoreWebAPI::RegisterAgain() {
  // Several calls can be refused at once; the flag lets the first one register and turns the rest
  // away until its answer is in.
  if (registeringAgain_ || !CheckInternet()) co_return;
  registeringAgain_ = true;
  // Taken before serverID changes below, as it is needed to recognise an automatic name.
  const std::string oldGuestName = "Guest" + LocalPlayer::Get().serverID;
  RegisterUserPayload payload;
  co_await RequestRegistration(&payload);
  // Cleared before the failure check, so a failed attempt does not block later ones.
  registeringAgain_ = false;
  if (payload.id <= 0) co_return;  // the next refused call tries again
  LocalPlayer::Get().serverID = std::to_string(payload.id);
  core::GameVar::LogString("The server refused this device's token; registered again as player " +
                           LocalPlayer::Get().serverID);
  // With id 42 before and 57 now, Guest42 becomes Guest57, while a name of another form stays.
  if (LocalPlayer::Get().name.empty() || LocalPlayer::Get().name == oldGuestName)
    LocalPlayer::Get().name = "Guest" + LocalPlayer::Get().serverID;
  // The server dropped any account link with the old player: the device is a guest now.
  LocalPlayer::Get().GmailID.clear();
  LocalPlayer::Get().emailID.clear();
  LocalPlayer::Get().isLoggedIn = false;
  DeviceCredentials::SetToken(payload.token);
  LocalPlayer::Get().SaveLocalPlayer();
  RefreshHub();
  co_await UpdateUserSeesion();
}

engine::Routine CoreWebAPI::UpdateUserSeesion() {
  if (LocalPlayer::Get().serverID.empty()) co_return;
  // Numbered (and so owed) before anything can stop it: until the server takes this sync or a
  // later one, the next start sends the profile again.
  const std::int64_t sequence = DeviceCredentials::NextSyncSeq();
  if (!CheckInternet()) co_return;
  UserSession session = BuildSession();
  const std::string token = DeviceCredentials::Token();
  auto spec = Request("PATCH", urlUpdateSession + WebUrls::PathSegment(LocalPlayer::Get().serverID), true, true);
  spec.headers.push_back({"X-Device", DeviceCredentials::Device()});
  spec.headers.push_back({"X-Sync-Seq", std::to_string(sequence)});
  spec.body = engine::json::Write(session);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  core::GameVar::LogString("Session sync: status " + std::to_string(answer.status));
  if (!answer.connectionError && Succeeded(answer)) DeviceCredentials::Acknowledge(sequence);
  CheckTokenRefused(answer, token);
}

void CoreWebAPI::SendUnsentSync() {
  if (DeviceCredentials::HasUnsentSync()) StartCoroutine(UpdateUserSeesion());
}

engine::Routine CoreWebAPI::CheckServerHasGmailID(std::string idToken) {
  auto spec = Request("GET", urlGetServerID + WebUrls::PathSegment(LocalPlayer::Get().GmailID), false, true);
  spec.headers.push_back({"X-Id-Token", std::move(idToken)});
  spec.headers.push_back({"X-Device", DeviceCredentials::Device()});
  // The client may be gone after the wait; this token is a local of the routine, so it can be
  // tested without touching the client.
  auto alive = gameObject().AliveToken();
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  if (alive.expired()) co_return;
  auto header = ReadAnswer<UserRegistrationHeader>(answer, "Sign-in import");
  if (!header) co_return;
  WritePayloadFile(header->payload);

  if (header->success) {
    std::string error;
    // Parse comes before Apply, so a copy it rejects leaves the local profile as it was.
    auto imported = ProfileImport::Parse(header->payload, &error);
    if (!imported) {
      engine::Log::Warn("Sign-in import: the server's copy is not usable (" + error +
                        "); this device keeps its own profile");
      co_return;
    }
    ProfileImport::Apply(*imported);
    // Stored before the sync below starts, since that routine reads the token when it builds its
    // request.
    DeviceCredentials::SetToken(imported->token);
    LocalPlayer::Get().SaveLocalPlayer();
    RefreshHub();
    if (auto* rewards = core::GameRewards::instance) rewards->GetRewardData();
    StartCoroutine(UpdateUserSeesion());
    ShowCover(false);
  } else if (Succeeded(answer)) {
    // The server did not know the account and has linked it to this player: a one-time reward.
    LocalPlayer::Get().balance += kSignInReward;
    ShowCover(false);
    core::HubEvents::Post(core::HubEvent::SignInRewardShown);
    StartCoroutine(Fade());
    RefreshHub();
    StartCoroutine(UpdateUserSeesion());
  } else {
    core::GameVar::LogString("Sign-in import refused: " + header->message);
    co_return;
  }
  // Reached only after an import or a new link; the other outcomes have returned.
  LocalPlayer::Get().isLoggedIn = true;
  LocalPlayer::Get().AvatarIndex = -2;
  if (auto* statistics = HomeSceneStatistics::instance) statistics->onAvatarClick(6);
}

engine::Routine CoreWebAPI::Fade() {
  // Runs as its own coroutine, so the import goes on while the reward notice stays up for four
  // seconds.
  co_await engine::WaitForSeconds{4};
  core::HubEvents::Post(core::HubEvent::SignInRewardHidden);
}

engine::Routine CoreWebAPI::DELETEACCOUNT() {
  if (!CheckInternet()) {
    platform::HubFx::Toast("No Internet Connection", 1.5f);
    ShowCover(false);
    co_return;
  }
  // Cleared first, so the sync started below sends userid "0" and an empty e-mail.
  LocalPlayer::Get().GmailID.clear();
  LocalPlayer::Get().emailID.clear();
  StartCoroutine(UpdateUserSeesion());
  // Gives that sync three seconds before the DELETE for the same player goes out; it does not wait
  // for the sync's answer.
  co_await engine::WaitForSecondsRealtime{3};

  auto spec = Request("DELETE", urlUpdateSession + WebUrls::PathSegment(LocalPlayer::Get().serverID), true, true);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  core::GameVar::LogString("Account deletion: status " + std::to_string(answer.status));
  platform::HubFx::Toast("Your account is deleted", 2);
  co_await engine::WaitForSecondsRealtime{1};

  DestroyPersistentGameObjects();
  ShowCover(true);
  // Tested while the profile is still loaded, before the store is emptied and the profile reset.
  if (LocalPlayer::Get().isLoggedIn) {
    if (auto* signIn = SigninSampleScript::instance) signIn->OnSignOut();
  }
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::Save();
  // Nothing may write the old profile back before the boot loads the empty store.
  LocalPlayer::ResetToUnloaded();
  DeviceCredentials::Clear();
  co_await engine::WaitForSecondsRealtime{3};
  auto& scenes = engine::Engine::Get().scenes();
  // Starts over from the first scene in the build order; with an empty order nothing is loaded.
  if (!scenes.BuildOrder().empty()) scenes.LoadSceneAsync(scenes.BuildOrder().front());
}

}  // namespace online
