// The house ad on screen: a full-screen panel on the active canvas with the promoted table or
// machine, a countdown and a close control. An interstitial can be closed once its short
// countdown ends; a rewarded video reports "earned" when its 15 s countdown ends and can be
// closed at any time: closed early, it says that the reward needs the whole video and offers
// to go on watching (its countdown waits meanwhile); closed anyway, it pays nothing. While it
// covers the game, scaled time
// stands still (the game is paused under the ad).
#pragma once

#include "engine/Behaviour.h"
#include "services/HouseAds.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

namespace platform {

class HouseAdPanel : public engine::BehaviourOf<HouseAdPanel> {
 public:
  static constexpr float kInterstitialSeconds = 5;
  static constexpr float kRewardedSeconds = 15;

  // Draws house ads with this panel, for services::HouseAds.
  class Presenter final : public services::HouseAdPresenter {
   public:
    void Present(services::AdFormat format, const services::HouseAd& ad, bool pauseWhileCovered,
                 Report report) override;
  };

  const char* TypeName() const override { return "HouseAdPanel"; }
  void Update() override;
  void OnDestroy() override;
  // The close control.
  void Close();

  float remaining = 0;  // seconds of the countdown, in real time

 private:
  void Setup(services::AdFormat format, bool pauseWhileCovered, services::HouseAdPresenter::Report report);
  void RefreshCountdown();
  void OnCloseTapped();
  void KeepWatching();
  // The early-close question is showing.
  bool Asking() const;

  services::AdFormat format_ = services::AdFormat::Interstitial;
  services::HouseAdPresenter::Report report_;
  engine::Text* countdown_ = nullptr;
  engine::Button* close_ = nullptr;
  engine::GameObject* earlyClose_ = nullptr;  // rewarded videos only
  bool counting_ = true;
  bool closed_ = false;
  bool paused_ = false;
  float previousTimeScale_ = 1;
};

}  // namespace platform
