// Plays the machine's deal, draw and Draw Blue at the player's round speed: the clock runs
// faster only while cards are moving, and at normal speed again as soon as they have landed,
// so pop-ups, coin showers and ads keep their own pace. A tap or a key while they move lands
// them at once.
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

  bool fast = false;       // whether this controller has sped the clock up
  bool hurried = false;    // a press while the cards moved: they land at once
  bool wasMoving = false;  // the cards moved at the last frame (the press that started them is not a hurry)
};

}  // namespace videopoker
