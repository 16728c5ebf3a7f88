// Plays the machine's deal, draw and Draw Blue at the player's round speed: the clock runs
// faster only while cards are moving, and at normal speed again as soon as they have landed,
// so pop-ups, coin showers and ads keep their own pace.
#pragma once

#include "engine/Behaviour.h"

namespace videopoker {

class RoundPace : public engine::BehaviourOf<RoundPace> {
 public:
  const char* TypeName() const override { return "RoundPace"; }

  void Update() override;
  void OnDisable() override { Release(); }
  void OnDestroy() override { Release(); }

 private:
  void Release();

  bool fast = false;  // whether this controller has sped the clock up
};

}  // namespace videopoker
