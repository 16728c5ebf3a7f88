// Routes a tap on one of the card slots to the controller of the current game as a hold toggle.
#pragma once

#include "engine/Behaviour.h"
#include "videopoker/GameControllers.h"

namespace videopoker {

class CurrentGameSetup;

class CardButtonManager : public engine::BehaviourOf<CardButtonManager>, public GameControllers {
 public:
  const char* TypeName() const override { return "CardButtonManager"; }

  CurrentGameSetup* gameSelector = nullptr;

  void Awake() override;
  // The click sound, then a hold toggle while the current game accepts holds.
  void OnHoldButtonClicked(int cardIndex);
};

}  // namespace videopoker
