// A button lit and pulsing only while its condition holds.
#include "home/UsableWhile.h"

#include "engine/Animation.h"
#include "engine/Button.h"
#include "engine/GameObject.h"

namespace home {

void UsableWhile::Update() {
  const bool now = usable && usable();
  if (shown == now) return;
  shown = now;
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->interactable = now;
  auto* pulse = pulseState.empty() ? nullptr : gameObject().GetComponent<engine::Animation>();
  if (pulse == nullptr) return;
  if (now) {
    pulse->Play(pulseState);
  } else {
    pulse->Stop();
    gameObject().transform.scale = {1, 1};
  }
}

}  // namespace home
