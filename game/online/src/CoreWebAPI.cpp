// The request routines of the game server client. Each builds its request in a local variable
// (see Routine.h on GCC 12), awaits it, and reads the answer; what does not parse is logged
// and dropped. Routines may outlive nothing: after each wait they check the client still exists.
#include "online/CoreWebAPI.h"

#include <fstream>

#include "core/DateTimeText.h"
#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/HubEvents.h"
#include "core/LocalPlayer.h"
#include "core/ValueText.h"
#include "engine/Engine.h"
#include "engine/HttpAwait.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "online/DeviceCredentials.h"
#include "online/HomeSceneStatistics.h"
#include "online/ProfileImport.h"
#include "online/RemotePictures.h"
#include "online/SigninSampleScript.h"
#include "online/WebUrls.h"
#include "online/records/FeedbackHeader.h"
#include "online/records/OtherPlayerHeader.h"
#include "online/records/ReceivedGiftsHeader.h"
#include "online/records/UserRegistrationHeader.h"
#include "platform/GeneralFX.h"
#include "platform/HubFx.h"
#include "services/Reachability.h"

namespace online {
namespace {

using core::LocalPlayer;

constexpr std::int64_t kSignInReward = 50000;
constexpr const char* kPayloadFile = "payload_data.json";

std::shared_ptr<services::Reachability>& Reach() {
  static std::shared_ptr<services::Reachability> reachability;
  return reachability;
}

// The answer as record R, or nullopt (logged) when no answer came or it is not that record.
template <class R>
std::optional<R> ReadAnswer(const engine::HttpResponse& answer, const char* what) {
  if (answer.connectionError) {
    core::GameVar::LogString(std::string(what) + ": no answer (" + answer.errorText + ")");
    return std::nullopt;
  }
  std::string error;
  auto record = engine::json::Read<R>(answer.body, &error);
  if (!record)
    core::GameVar::LogString(std::string(what) + ": the answer (status " + std::to_string(answer.status) +
                             ") is not the expected record: " + error);
  return record;
}

bool Succeeded(const engine::HttpResponse& answer) { return answer.status >= 200 && answer.status < 300; }

void ShowCover(bool shown) { core::HubEvents::Post(shown ? core::HubEvent::CoverShown : core::HubEvent::CoverHidden); }

void RefreshHub() { core::HubEvents::Post(core::HubEvent::ProfileChanged); }

std::string Decimal(std::int64_t value) { return std::to_string(value); }
std::string Flag(bool value) { return core::ValueText::FormatBool(value); }

// The downloaded copy of the server's profile, without this device's token.
void WritePayloadFile(RegisterUserPayload payload) {
  payload.token.clear();
  auto folder = CoreWebAPI::dataDir;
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
        break;
      }
    }
  }
}

}  // namespace

CoreWebAPI& CoreWebAPI::Get() {
  if (!instance || instance->gameObject().IsDestroyed()) {
    auto& holder = engine::Engine::Get().scenes().PersistentScene().AddRoot("CoreWebAPI");
    holder.AddComponent<CoreWebAPI>();
  }
  return *instance;
}

void CoreWebAPI::Awake() {
  instance = this;
  core::GameVar::LogString(std::string("isStaging ") + Flag(isStaging));
  urlRegister = WebUrls::usercreate;
  urlFeedback = WebUrls::urlFeedback;
  urlSendGift = WebUrls::urlSendGift;
  urlDashboard = WebUrls::urlDashboard;
  urlGetServerID = WebUrls::urlGetServerID;
  urlConsumeGift = WebUrls::urlConsumeGift;
  urlUpdateSession = WebUrls::urlUpdateSession;
  urlReceivedGifts = WebUrls::urlReceivedGifts;
  urlFeedbackChat = WebUrls::urlFeedbackChat;
  urlSocialLeaderBoard = WebUrls::urlSocialLeaderboard;
  urlGetTournmentLeaderboard = WebUrls::urlGetTournmentLeaderboard;
  urlGetOtherPlayerdata = WebUrls::urlGEtOtherplayerData;
  urlCheckAppleId = WebUrls::urlCheckAppleId;
  urlforPing = WebUrls::urlForPing;
  core::GameVar::LogString("update session url: " + urlUpdateSession);
}

void CoreWebAPI::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void CoreWebAPI::SetReachability(std::shared_ptr<services::Reachability> reachability) {
  Reach() = std::move(reachability);
}

bool CoreWebAPI::CheckInternet() { return !Reach() || Reach()->IsReachable(); }

engine::HttpRequestSpec CoreWebAPI::Request(std::string method, std::string url, bool json, bool own) {
  engine::HttpRequestSpec spec;
  spec.method = std::move(method);
  spec.url = std::move(url);
  if (json) spec.headers.push_back({"Content-Type", "application/json"});
  if (own) {
    if (auto authorization = DeviceCredentials::Authorization(); !authorization.empty())
      spec.headers.push_back({"Authorization", std::move(authorization)});
  }
  return spec;
}

UserSession CoreWebAPI::BuildSession() {
  UserSession s;
  s.username = LocalPlayer::name;
  s.email = LocalPlayer::emailID;
  s.balance = Decimal(LocalPlayer::balance);
  s.appid = WebUrls::kAppId;
  s.gameplayedOffline = Decimal(LocalPlayer::GamePlayedOffline);
  s.wins = Decimal(LocalPlayer::WinsCount);
  s.ddnq = Decimal(LocalPlayer::DDNQCount);
  s.foldcount = Decimal(LocalPlayer::FoldCount);
  s.bonusplay = Decimal(LocalPlayer::BonusPlayCount);
  s.bonusfold = Decimal(LocalPlayer::BonusFoldCount);
  s.login_count = Decimal(LocalPlayer::LoginCount);
  s.level = Decimal(LocalPlayer::level);
  s.userid = LocalPlayer::GmailID.empty() ? "0" : LocalPlayer::GmailID;
  s.platform = core::GameVar::platform;
  s.avatar_id = Decimal(LocalPlayer::AvatarIndex);
  s.multibalance = Decimal(LocalPlayer::TournmentWinAmount);
  s._dailybettask1 = core::DateTimeText::Format(LocalPlayer::lastBounsTime);
  s._dailywintask1 = Decimal(LocalPlayer::Dailywinamount);
  s._dailyroundtask2 = Flag(LocalPlayer::DailyRoundtask);
  s._dailybetspottask3 = Flag(LocalPlayer::Dailybetspotvalue);
  s._dailybetunlocktask4 = Flag(LocalPlayer::Dailyunlocktask);
  s._task1completed = Flag(LocalPlayer::Task1Completed);
  s._task2completed = Flag(LocalPlayer::Task2Completed);
  s._task3completed = Flag(LocalPlayer::Task3Completed);
  s._task4completed = Flag(LocalPlayer::Task4Completed);
  s._collectedtask1 = Flag(LocalPlayer::CollectedTask1);
  s._collectedtask2 = Flag(LocalPlayer::CollectedTask2);
  s._collectedtask3 = Flag(LocalPlayer::CollectedTask3);
  s._collectedtask4 = Flag(LocalPlayer::CollectedTask4);
  s._language = Decimal(LocalPlayer::Languageindex);
  s._activetask1 = Decimal(LocalPlayer::Activetask1);
  s._activetask2 = Decimal(LocalPlayer::Activetask2);
  s._activetask3 = Decimal(LocalPlayer::Activetask3);
  s._activetask4 = Decimal(LocalPlayer::Activetask4);
  s._previoustask4number = Decimal(LocalPlayer::PreviousTask4Number);
  s._dailytaskreward1 = Decimal(LocalPlayer::DailyTaskReward1Value);
  s._dailytaskreward2 = Decimal(LocalPlayer::DailyTaskReward2Value);
  s._dailytaskreward3 = Decimal(LocalPlayer::DailyTaskReward3Value);
  s._dailytaskreward4 = Decimal(LocalPlayer::DailyTaskReward4Value);
  s._previoustask4complete = Flag(LocalPlayer::PreviousTask4Complete);
  // The reward records and statistics go last, freshly written into the profile.
  if (auto* rewards = core::GameRewards::instance) rewards->SaveRewardData();
  s._rewardprevious = LocalPlayer::RewardDataPevious;
  s._rewardsatus = LocalPlayer::RewardDataStatus;
  s._rewarddata = LocalPlayer::RewardData;
  s.userstats = LocalPlayer::PlayerStats;
  return s;
}

engine::Routine CoreWebAPI::RequestRegistration(RegisterUserPayload* payload) {
  auto spec = Request("POST", urlRegister, true, false);
  spec.headers.push_back({"X-Device", DeviceCredentials::Device()});
  spec.body = R"({"username":"Guest","appid":"15"})";
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  auto header = ReadAnswer<UserRegistrationHeader>(answer, "Registration");
  if (!header || !header->success) co_return;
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
  LocalPlayer::serverID = std::to_string(payload.id);
  LocalPlayer::name = "Guest" + LocalPlayer::serverID;
  DeviceCredentials::SetToken(payload.token);
  engine::PlayerPrefs::Save();
}

engine::Routine CoreWebAPI::RegisterAgain() {
  if (registeringAgain_ || !CheckInternet()) co_return;
  registeringAgain_ = true;
  const std::string oldGuestName = "Guest" + LocalPlayer::serverID;
  RegisterUserPayload payload;
  co_await RequestRegistration(&payload);
  registeringAgain_ = false;
  if (payload.id <= 0) co_return;  // the next refused call tries again
  LocalPlayer::serverID = std::to_string(payload.id);
  core::GameVar::LogString("The server refused this device's token; registered again as player " +
                           LocalPlayer::serverID);
  if (LocalPlayer::name.empty() || LocalPlayer::name == oldGuestName)
    LocalPlayer::name = "Guest" + LocalPlayer::serverID;
  // The server dropped any account link with the old player: the device is a guest now.
  LocalPlayer::GmailID.clear();
  LocalPlayer::emailID.clear();
  LocalPlayer::isLoggedIn = false;
  DeviceCredentials::SetToken(payload.token);
  LocalPlayer::SaveLocalPlayer();
  RefreshHub();
  co_await UpdateUserSeesion();
}

void CoreWebAPI::CheckTokenRefused(const engine::HttpResponse& answer, const std::string& sentToken) {
  if (answer.connectionError || answer.status != 401 || sentToken != DeviceCredentials::Token()) return;
  auto& client = Get();
  client.StartCoroutine(client.RegisterAgain());
}

engine::Routine CoreWebAPI::UpdateUserSeesion() {
  if (!CheckInternet() || LocalPlayer::serverID.empty()) co_return;
  UserSession session = BuildSession();
  const std::string token = DeviceCredentials::Token();
  auto spec = Request("PATCH", urlUpdateSession + WebUrls::PathSegment(LocalPlayer::serverID), true, true);
  spec.headers.push_back({"X-Device", DeviceCredentials::Device()});
  spec.headers.push_back({"X-Sync-Seq", std::to_string(DeviceCredentials::NextSyncSeq())});
  spec.body = engine::json::Write(session);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  core::GameVar::LogString("Session sync: status " + std::to_string(answer.status));
  CheckTokenRefused(answer, token);
}

engine::Routine CoreWebAPI::CheckServerHasGmailID(std::string idToken) {
  auto spec = Request("GET", urlGetServerID + WebUrls::PathSegment(LocalPlayer::GmailID), false, true);
  spec.headers.push_back({"X-Id-Token", std::move(idToken)});
  spec.headers.push_back({"X-Device", DeviceCredentials::Device()});
  auto alive = gameObject().AliveToken();
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  if (alive.expired()) co_return;
  auto header = ReadAnswer<UserRegistrationHeader>(answer, "Sign-in import");
  if (!header) co_return;
  WritePayloadFile(header->payload);

  if (header->success) {
    std::string error;
    auto imported = ProfileImport::Parse(header->payload, &error);
    if (!imported) {
      engine::Log::Warn("Sign-in import: the server's copy is not usable (" + error +
                        "); this device keeps its own profile");
      co_return;
    }
    ProfileImport::Apply(*imported);
    DeviceCredentials::SetToken(imported->token);
    LocalPlayer::SaveLocalPlayer();
    RefreshHub();
    if (auto* rewards = core::GameRewards::instance) rewards->GetRewardData();
    StartCoroutine(UpdateUserSeesion());
    ShowCover(false);
  } else if (Succeeded(answer)) {
    // The server did not know the account and has linked it to this player: a one-time reward.
    LocalPlayer::balance += kSignInReward;
    ShowCover(false);
    core::HubEvents::Post(core::HubEvent::SignInRewardShown);
    StartCoroutine(Fade());
    RefreshHub();
    StartCoroutine(UpdateUserSeesion());
  } else {
    core::GameVar::LogString("Sign-in import refused: " + header->message);
    co_return;
  }
  LocalPlayer::isLoggedIn = true;
  LocalPlayer::AvatarIndex = -2;
  if (auto* statistics = HomeSceneStatistics::instance) statistics->onAvatarClick(6);
}

engine::Routine CoreWebAPI::Fade() {
  co_await engine::WaitForSeconds{4};
  core::HubEvents::Post(core::HubEvent::SignInRewardHidden);
}

engine::Routine CoreWebAPI::DELETEACCOUNT() {
  if (!CheckInternet()) {
    platform::HubFx::Toast("No Internet Connection", 1.5f);
    ShowCover(false);
    co_return;
  }
  LocalPlayer::GmailID.clear();
  LocalPlayer::emailID.clear();
  StartCoroutine(UpdateUserSeesion());
  co_await engine::WaitForSecondsRealtime{3};

  auto spec = Request("DELETE", urlUpdateSession + WebUrls::PathSegment(LocalPlayer::serverID), true, true);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  core::GameVar::LogString("Account deletion: status " + std::to_string(answer.status));
  platform::HubFx::Toast("Your account is deleted", 2);
  co_await engine::WaitForSecondsRealtime{1};

  DestroyPersistentGameObjects();
  ShowCover(true);
  if (LocalPlayer::isLoggedIn) {
    if (auto* signIn = SigninSampleScript::instance) signIn->OnSignOut();
  }
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::Save();
  // Nothing may write the old profile back before the boot loads the empty store.
  LocalPlayer::ResetToUnloaded();
  DeviceCredentials::Clear();
  co_await engine::WaitForSecondsRealtime{3};
  auto& scenes = engine::Engine::Get().scenes();
  if (!scenes.BuildOrder().empty()) scenes.LoadSceneAsync(scenes.BuildOrder().front());
}

engine::Routine CoreWebAPI::UpdateDashboard(std::function<void(const DashboardHeader&)> callBackSuccess) {
  auto spec = Request("GET", urlDashboard + WebUrls::PathSegment(LocalPlayer::serverID), false, false);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  core::GameVar::LogString("Leaderboard: status " + std::to_string(answer.status));
  auto header = ReadAnswer<DashboardHeader>(answer, "Leaderboard");
  if (header && callBackSuccess) callBackSuccess(*header);
}

engine::Routine CoreWebAPI::OtherUserData(std::string otheruserid, std::function<void()> OndataRecieve) {
  auto spec = Request("GET", urlGetOtherPlayerdata + WebUrls::PathSegment(otheruserid), true, false);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  auto header = ReadAnswer<OtherPlayerHeader>(answer, "Other player");
  if (!header || !header->success) co_return;
  core::GameVar::PlayerData = *header;
  core::GameVar::LogString("other player data recieved: " + header->payload.username);
  if (OndataRecieve) OndataRecieve();
}

engine::Routine CoreWebAPI::FeedbackAllMessage(bool* arrived) {
  chatlist.clear();
  const std::string token = DeviceCredentials::Token();
  auto spec = Request("GET", urlFeedbackChat + WebUrls::PathSegment(LocalPlayer::serverID), true, true);
  auto alive = gameObject().AliveToken();
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  if (alive.expired()) co_return;
  CheckTokenRefused(answer, token);
  auto header = ReadAnswer<FeedbackHeader>(answer, "Feedback history");
  if (!header || !header->success) co_return;
  chatlist.insert(chatlist.end(), header->payload.begin(), header->payload.end());
  if (arrived) *arrived = true;
}

engine::Routine CoreWebAPI::SubmitFeekback(std::string feedbackMessage, bool* sent) {
  FeedbackPayload message{WebUrls::kAppId, LocalPlayer::serverID, LocalPlayer::name, std::move(feedbackMessage), "",
                          clientKind, "1"};
  const std::string token = DeviceCredentials::Token();
  auto spec = Request("POST", urlFeedback, true, true);
  spec.body = engine::json::Write(message);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  core::GameVar::LogString("Feedback: status " + std::to_string(answer.status));
  CheckTokenRefused(answer, token);
  if (sent) *sent = !answer.connectionError && Succeeded(answer);
}

engine::Routine CoreWebAPI::GetReceivedGifts(std::string userID) {
  const std::string token = DeviceCredentials::Token();
  auto spec = Request("GET", urlReceivedGifts + WebUrls::PathSegment(userID), false, true);
  auto alive = gameObject().AliveToken();
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  if (alive.expired()) co_return;
  CheckTokenRefused(answer, token);
  std::string error;
  auto header = engine::json::Read<ReceivedGiftsHeader>(answer.body, &error);
  if (!header || !header->success) co_return;
  RecievGift = std::move(header->payload);
  core::GameVar::GiftRecievedNo = static_cast<std::int32_t>(RecievGift.size());
}

engine::Routine CoreWebAPI::SendFriendGift(Gift gift) {
  const std::string token = DeviceCredentials::Token();
  auto spec = Request("POST", urlSendGift, true, true);
  spec.body = engine::json::Write(gift);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  core::GameVar::LogString("Gift sent: status " + std::to_string(answer.status));
  CheckTokenRefused(answer, token);
}

engine::Routine CoreWebAPI::ConsumeGift(std::string comsumedGiftID) {
  const std::string token = DeviceCredentials::Token();
  auto spec = Request("PATCH", urlConsumeGift + WebUrls::PathSegment(comsumedGiftID), true, true);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  core::GameVar::LogString("Gift consumed: status " + std::to_string(answer.status));
  CheckTokenRefused(answer, token);
}

engine::Routine CoreWebAPI::CheckNetwork() {
  auto spec = Request("GET", urlforPing, false, false);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  core::GameVar::isConnected = !answer.connectionError;
}

engine::Routine CoreWebAPI::DownloadPicture(std::string address, std::string* sprite) {
  if (address.empty()) co_return;
  auto spec = Request("GET", address, false, false);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  if (answer.connectionError || !Succeeded(answer) || answer.body.empty()) co_return;
  *sprite = RemotePictures::Store(address, std::move(answer.body));
}

}  // namespace online
