// The interstitial pacing timer: allows the next interstitial every 360 s of play and has a
// fresh one loaded about 100 s before. It survives scene changes.
#pragma once

#include "engine/Behaviour.h"

namespace platform {

class DelayAdShowHandler : public engine::BehaviourOf<DelayAdShowHandler> {
 public:
  static inline DelayAdShowHandler* Instance = nullptr;

  float timer = 0;
  bool requestAd = false;

  const char* TypeName() const override { return "DelayAdShowHandler"; }
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool requestedThisRound_ = false;  // the window is open for many frames; one request each round
};

}  // namespace platform
