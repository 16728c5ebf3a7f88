// The label with the player's level, refreshed every frame.
#include "videopoker/PlayerLevelUI.h"

#include <string>

#include "core/LocalPlayer.h"
#include "engine/Text.h"

namespace videopoker {

void PlayerLevelUI::Update() {
  if (auto* label = gameObject().GetComponent<engine::Text>())
    label->text = std::to_string(core::LocalPlayer::Get().level.get());
}

}  // namespace videopoker
