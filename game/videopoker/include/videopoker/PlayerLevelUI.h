// A label that shows the player's level, refreshed every frame.
#pragma once

#include "engine/Behaviour.h"

namespace videopoker {

class PlayerLevelUI : public engine::BehaviourOf<PlayerLevelUI> {
 public:
  const char* TypeName() const override { return "PlayerLevelUI"; }
  void Update() override;
};

}  // namespace videopoker
