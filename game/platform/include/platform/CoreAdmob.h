// The ad controller: starts the ad network, keeps one rewarded video and one interstitial
// loaded, shows them on request and pays the video reward. Its six event lists are raised
// whenever the network reports the matching event for either kind of ad.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "services/AdNetwork.h"

namespace platform {

class CoreAdmob : public engine::BehaviourOf<CoreAdmob> {
 public:
  using EventList = std::vector<std::function<void()>>;

  static inline CoreAdmob* instance = nullptr;

  // Set before the object starts; the network is not owned and must outlive this object.
  services::AdNetwork* network = nullptr;
  services::AdNetworkConfig config;
  // Runs after a paid video reward with the amount (the hub refreshes its header and shows
  // its reward toast).
  std::function<void(std::int64_t amount)> onRewardPaid;

  float timeScale = 300;  // what remains of the current AdsAfterSixMinutesInterstitial countdown
  float totaltime = 300;

  EventList OnAdLoadedEvent, OnAdFailedToLoadEvent, OnAdOpeningEvent, OnAdFailedToShowEvent,
      OnUserEarnedRewardEvent, OnAdClosedEvent;

  const char* TypeName() const override { return "CoreAdmob"; }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Loads a fresh interstitial in place of the current one.
  void RequestInterstitial();
  // Waits `t` seconds, then loads a fresh interstitial.
  engine::Routine RequestForInterstistialAd(float t);
  // Shows the loaded interstitial; with none loaded, starts a load and shows nothing.
  void ShowInterstitialAds();
  // A countdown step for every frame: shows an interstitial each `totaltime` seconds.
  void AdsAfterSixMinutesInterstitial();
  bool checkRewarded() const;
  // Shows the loaded rewarded video; with none loaded, starts a load and shows nothing.
  void ShowRewardedVideo();
  // Pays the video reward of the current level and saves the profile at once.
  void GiveVideoReward();
  // Coins a watched video pays at the player's level.
  static std::int64_t VideoRewardvalue();

 private:
  void LoadRewardedVideo();
  void OnNetworkEvent(services::AdFormat format, services::AdEvent event);

  bool rewardListenerAdded_ = false;
};

}  // namespace platform
