// The game server client itself: the persistent object, the request skeleton with the device's
// token, the refused-token check, the session record it syncs and the connectivity probe. The
// routes live by family: CoreWebAPIAccount.cpp, CoreWebAPISocial.cpp, CoreWebAPIPictures.cpp.
#include "online/CoreWebAPI.h"

#include "core/DateTimeText.h"
#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "core/ValueText.h"
#include "engine/Engine.h"
#include "engine/HttpAwait.h"
#include "online/DeviceCredentials.h"
#include "online/WebUrls.h"
#include "services/Reachability.h"

namespace online {
namespace {

using core::LocalPlayer;

std::shared_ptr<services::Reachability>& Reach() {
  static std::shared_ptr<services::Reachability> reachability;
  return reachability;
}

std::string Decimal(std::int64_t value) { return std::to_string(value); }
std::string Flag(bool value) { return core::ValueText::FormatBool(value); }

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

void CoreWebAPI::CheckTokenRefused(const engine::HttpResponse& answer, const std::string& sentToken) {
  if (answer.connectionError || answer.status != 401 || sentToken != DeviceCredentials::Token()) return;
  auto& client = Get();
  client.StartCoroutine(client.RegisterAgain());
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

engine::Routine CoreWebAPI::CheckNetwork() {
  auto spec = Request("GET", urlforPing, false, false);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  core::GameVar::isConnected = !answer.connectionError;
}

}  // namespace online
