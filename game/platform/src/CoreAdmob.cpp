// Starting the ad network, keeping the video and interstitial loaded, showing them and paying the
// reward.
#include "platform/CoreAdmob.h"

#include "core/LocalPlayer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/PlatformLinks.h"

namespace platform {
namespace {

// Listeners may add or remove listeners; the list is copied before it runs.
void Raise(const CoreAdmob::EventList& list) {
  CoreAdmob::EventList copy = list;
  for (auto& listener : copy)
    if (listener) listener();
}

}  // namespace

void CoreAdmob::Awake() { instance = this; }

void CoreAdmob::Start() {
  if (!network) {
    engine::Log::Warn("CoreAdmob started without an ad network; no ads will be shown");
    return;
  }
  config.pauseWhileCovered = true;
  network->SetListener([this](services::AdFormat format, services::AdEvent event) { OnNetworkEvent(format, event); });
  std::weak_ptr<void> alive = gameObject().AliveToken();
  network->Initialise(config, [this, alive] {
    // The loads start on the next frame of the main thread, whatever thread reported.
    engine::Engine::Get().mainThread().Post([this, alive] {
      if (alive.expired()) return;
      LoadRewardedVideo();
      RequestInterstitial();
    });
  });
}

void CoreAdmob::OnDestroy() {
  if (network) network->SetListener({});
  if (instance == this) instance = nullptr;
}

void CoreAdmob::OnNetworkEvent(services::AdFormat format, services::AdEvent event) {
  using services::AdEvent;
  bool interstitial = format == services::AdFormat::Interstitial;
  switch (event) {
    case AdEvent::Loaded: Raise(OnAdLoadedEvent); break;
    case AdEvent::FailedToLoad: Raise(OnAdFailedToLoadEvent); break;
    case AdEvent::Opening: Raise(OnAdOpeningEvent); break;
    case AdEvent::Closed:
      Raise(OnAdClosedEvent);
      // A shown video is used up: the next one loads now, so the hub can offer it again.
      if (!interstitial) LoadRewardedVideo();
      break;
    case AdEvent::FailedToShow:
      if (!interstitial) Raise(OnAdFailedToShowEvent);
      break;
    case AdEvent::EarnedReward:
      if (!interstitial) Raise(OnUserEarnedRewardEvent);
      break;
  }
}

void CoreAdmob::LoadRewardedVideo() {
  if (!network) return;
  // Added on the first load only, so each earned reward pays once.
  if (!rewardListenerAdded_) {
    OnUserEarnedRewardEvent.push_back([this] { GiveVideoReward(); });
    rewardListenerAdded_ = true;
  }
  network->Load(services::AdFormat::RewardedVideo);
}

void CoreAdmob::RequestInterstitial() {
  if (network) network->Load(services::AdFormat::Interstitial);
}

engine::Routine CoreAdmob::RequestForInterstistialAd(float t) {
  co_await engine::WaitForSeconds(t);
  // The controller may have gone while the routine waited on another object.
  if (instance) instance->RequestInterstitial();
}

void CoreAdmob::ShowInterstitialAds() {
  if (network && network->IsLoaded(services::AdFormat::Interstitial)) {
    network->Show(services::AdFormat::Interstitial);
    engine::Log::Debug("ad is show");
  } else {
    RequestInterstitial();
  }
}

void CoreAdmob::AdsAfterSixMinutesInterstitial() {
  timeScale -= engine::Time::deltaTime();
  if (timeScale <= 0) {
    ShowInterstitialAds();
    timeScale = totaltime;
  }
}

bool CoreAdmob::checkRewarded() const { return network && network->IsLoaded(services::AdFormat::RewardedVideo); }

void CoreAdmob::ShowRewardedVideo() {
  if (checkRewarded()) network->Show(services::AdFormat::RewardedVideo);
  else LoadRewardedVideo();
}

void CoreAdmob::GiveVideoReward() {
  std::int64_t amount = VideoRewardvalue();
  core::LocalPlayer::Get().balance += amount;
  core::LocalPlayer::Get().MystryOnSceneload = true;
  // Saved at once: a game closed before its next save must not lose a watched reward; and
  // synced like every other credit.
  core::LocalPlayer::Get().SaveLocalPlayer();
  PlatformLinks::Get().UpdateUserSeesion();
  if (onRewardPaid) onRewardPaid(amount);
}

std::int64_t CoreAdmob::VideoRewardvalue() {
  std::int64_t level = core::LocalPlayer::Get().level;
  return level < 6 ? 5000 : (level <= 10 ? 6000 : 7000);
}

}  // namespace platform
