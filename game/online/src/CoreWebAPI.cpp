// The game server client itself: the persistent object, the request skeleton with the device's
// token, the refused-token check, the session record it syncs and the connectivity probe. The
// routes live by family: CoreWebAPIAccount.cpp, CoreWebAPISocial.cpp, CoreWebAPIPictures.cpp,
// CoreWebAPITournament.cpp.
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

// Keeps one client object alive across scenes and gives the route files their common parts.
// Configure stores the settings, and the first Get creates the object, whose Awake copies the
// addresses from WebUrls; both must therefore be configured before that first Get. A route builds
// its request with Request and passes the answer to CheckTokenRefused, which starts a new
// registration when the server no longer accepts the current token. BuildSession turns the profile
// into the record to sync, and CheckNetwork records in GameVar whether the probe could be reached.
CoreWebAPI::Settings& ClientSettings() {
  static CoreWebAPI::Settings settings;
  return settings;
}

// Sessions carry numbers as plain decimal text, for example 50000 as "50000", with no grouping or
// padding.
std::string Decimal(std::int64_t value) { return std::to_string(value); }
std::string Flag(bool value) { return core::ValueText::FormatBool(value); }

}  // namespace

// Creates the client on first use, and again if its object has been destroyed. The IsDestroyed
// test covers the time when the object is already marked destroyed but OnDestroy has not yet
// cleared the pointer.
CoreWebAPI& CoreWebAPI::Get() {
  if (!instance || instance->gameObject().IsDestroyed()) {
    auto& holder = engine::Engine::Get().scenes().PersistentScene().AddRoot("CoreWebAPI");
    // AddComponent must run Awake before it returns, because Awake is what sets the instance
    // dereferenced below.
    holder.AddComponent<CoreWebAPI>();
  }
  return *instance;
}

// Takes a copy of each address, so a later WebUrls::Configure does not reach a client that already
// exists.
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
  urlTournamentSeed = WebUrls::urlTournamentSeed;
  urlTournamentRanking = WebUrls::urlTournamentRanking;
  urlTournamentRounds = WebUrls::urlTournamentRounds;
  core::GameVar::LogString("update session url: " + urlUpdateSession);
}

void CoreWebAPI::OnDestroy() {
  // Only the current client clears the pointer. If Get has already made a replacement, the late
  // destruction of the old object must not wipe out the new one.
  if (instance == this) instance = nullptr;
}

// Replaces the settings as a whole; nothing from an earlier call is merged in.
void CoreWebAPI::Configure(Settings settings) { ClientSettings() = std::move(settings); }

const CoreWebAPI::Settings& CoreWebAPI::settings() { return ClientSettings(); }

// Without a reachability service the answer is true, so requests are tried and fail on their own
// if there is no network.
bool CoreWebAPI::CheckInternet() {
  const auto& reachability = settings().reachability;
  return !reachability || reachability->IsReachable();
}

// Builds the method, address and headers only; a body is for the caller to add. `json` declares a
// JSON body, and `own` marks a request on the player's own data, which needs the device's
// authorization.
engine::HttpRequestSpec CoreWebAPI::Request(std::string method, std::string url, bool json, bool own) {
  engine::HttpRequestSpec spec;
  spec.method = std::move(method);
  spec.url = std::move(url);
  if (json) spec.headers.push_back({"Content-Type", "application/json"});
  if (own) {
    // A device without credentials yet sends the request with no Authorization header rather than
    // an empty one.
    if (auto authorization = DeviceCredentials::Authorization(); !authorization.empty())
      spec.headers.push_back({"Authorization", std::move(authorization)});
  }
  return spec;
}

// Registers again only for a real 401 that concerns the token still in use. For example, two
// requests go out with token A and both are refused; if the first refusal has already led to token
// B, the second no longer matches and is ignored, so the new token is not thrown away. A
// connection error says nothing about the token.
void CoreWebAPI::CheckTokenRefused(const engine::HttpResponse& answer, const std::string& sentToken) {
  if (answer.connectionError || answer.status != 401 || sentToken != DeviceCredentials::Token()) return;
  auto& client = Get();
  // The coroutine belongs to the persistent client, so a scene change does not cut the
  // registration short.
  client.StartCoroutine(client.RegisterAgain());
}

// Reads the profile on the spot, so the record is a snapshot and later changes need a new one. It
// is not purely a read: saving the rewards near the end writes to the profile.
UserSession CoreWebAPI::BuildSession() {
  UserSession s;
  s.username = LocalPlayer::Get().name;
  s.email = LocalPlayer::Get().emailID;
  s.balance = Decimal(LocalPlayer::Get().balance);
  s.appid = WebUrls::kAppId;
  s.gameplayedOffline = Decimal(LocalPlayer::Get().GamePlayedOffline);
  s.wins = Decimal(LocalPlayer::Get().WinsCount);
  s.ddnq = Decimal(LocalPlayer::Get().DDNQCount);
  s.foldcount = Decimal(LocalPlayer::Get().FoldCount);
  s.bonusplay = Decimal(LocalPlayer::Get().BonusPlayCount);
  s.bonusfold = Decimal(LocalPlayer::Get().BonusFoldCount);
  s.login_count = Decimal(LocalPlayer::Get().LoginCount);
  s.level = Decimal(LocalPlayer::Get().level);
  s.userid = LocalPlayer::Get().GmailID.empty() ? "0" : LocalPlayer::Get().GmailID;
  s.platform = core::GameVar::platform;
  s.avatar_id = Decimal(LocalPlayer::Get().AvatarIndex);
  s.multibalance = Decimal(LocalPlayer::Get().TournmentWinAmount);
  s._dailybettask1 = core::DateTimeText::Format(LocalPlayer::Get().lastBounsTime);
  s._dailywintask1 = Decimal(LocalPlayer::Get().Dailywinamount);
  s._dailyroundtask2 = Flag(LocalPlayer::Get().DailyRoundtask);
  s._dailybetspottask3 = Flag(LocalPlayer::Get().Dailybetspotvalue);
  s._dailybetunlocktask4 = Flag(LocalPlayer::Get().Dailyunlocktask);
  s._task1completed = Flag(LocalPlayer::Get().Task1Completed);
  s._task2completed = Flag(LocalPlayer::Get().Task2Completed);
  s._task3completed = Flag(LocalPlayer::Get().Task3Completed);
  s._task4completed = Flag(LocalPlayer::Get().Task4Completed);
  s._collectedtask1 = Flag(LocalPlayer::Get().CollectedTask1);
  s._collectedtask2 = Flag(LocalPlayer::Get().CollectedTask2);
  s._collectedtask3 = Flag(LocalPlayer::Get().CollectedTask3);
  s._collectedtask4 = Flag(LocalPlayer::Get().CollectedTask4);
  s._language = Decimal(LocalPlayer::Get().Languageindex);
  s._activetask1 = Decimal(LocalPlayer::Get().Activetask1);
  s._activetask2 = Decimal(LocalPlayer::Get().Activetask2);
  s._activetask3 = Decimal(LocalPlayer::Get().Activetask3);
  s._activetask4 = Decimal(LocalPlayer::Get().Activetask4);
  s._previoustask4number = Decimal(LocalPlayer::Get().PreviousTask4Number);
  s._dailytaskreward1 = Decimal(LocalPlayer::Get().DailyTaskReward1Value);
  s._dailytaskreward2 = Decimal(LocalPlayer::Get().DailyTaskReward2Value);
  s._dailytaskreward3 = Decimal(LocalPlayer::Get().DailyTaskReward3Value);
  s._dailytaskreward4 = Decimal(LocalPlayer::Get().DailyTaskReward4Value);
  s._previoustask4complete = Flag(LocalPlayer::Get().PreviousTask4Complete);
  // The reward records and statistics go last, freshly written into the profile.
  if (auto* rewards = core::GameRewards::instance) rewards->SaveRewardData();
  // These must stay below the save, or the session would carry the reward state from before it.
  // When no GameRewards exists, the texts the profile already holds are sent.
  s._rewardprevious = LocalPlayer::Get().RewardDataPevious;
  s._rewardsatus = LocalPlayer::Get().RewardDataStatus;
  s._rewarddata = LocalPlayer::Get().RewardData;
  s.userstats = LocalPlayer::Get().PlayerStats;
  return s;
}

// Any HTTP answer counts as connected, even a 404 or 500, because only a connection error clears
// the flag. The probe may be on another host, so the request is made without the device's
// authorization.
engine::Routine CoreWebAPI::CheckNetwork() {
  auto spec = Request("GET", urlforPing, false, false);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  core::GameVar::isConnected = !answer.connectionError;
}

}  // namespace online
