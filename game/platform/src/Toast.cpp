// Opacity moves 4 per second and the toast drifts down 100 units per second while it fades.
#include "platform/Toast.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace platform {
namespace {
// Fades a toast in, holds it and fades it out, then destroys it. startToast sets fadingIn, Update
// steps the opacity until the background is full, and waitFunc starts the hold. During the hold
// neither flag is set, so the toast stands still until the timer or a tap sets fadingOut.
constexpr float kFadePerSecond = 4;
constexpr float kDriftPerSecond = 100;

engine::Text* TextOf(engine::GameObject& toast) {
  engine::GameObject* first = toast.GetChild(0);
  return first ? first->GetComponent<engine::Text>() : nullptr;
}
}  // namespace

void Toast::Awake() {
  // Fading starts from the opacity the layout gave: from 0 the fade-in takes 0.25 seconds.
  if (auto* background = gameObject().GetComponent<engine::Image>()) curToastColor = background->color;
  if (auto* text = TextOf(gameObject())) curTextColor = text->color;
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->AddListener([this] { clicked(); });
}

void Toast::startToast() { fadingIn = true; }

void Toast::waitFunc() {
  // Must be cleared here, or Update would call waitFunc again each frame and start a new timer
  // every time.
  fadingIn = false;
  Invoke(
      [this] {
        if (!fadingOut) fadingOut = true;
      },
      duration);
}

void Toast::clicked() {
  // A tap during the fade-in must stop it, or both steps would cancel each other out.
  fadingIn = false;
  fadingOut = true;
}

void Toast::Update() {
  if (fadingIn) {
    Step(+1);
    if (curToastColor.a >= 1) waitFunc();
  }
  if (fadingOut) {
    Step(-1);
    // Only the background's opacity decides the end, whatever the text's is.
    if (curToastColor.a <= 0) engine::GameObject::Destroy(&gameObject());
  }
}

void Toast::Step(float direction) {
  const float dt = engine::Time::deltaTime();
  // Clamping makes the tests for 1 and 0 in Update come true exactly, however long the frame was.
  curToastColor.a = std::clamp(curToastColor.a + direction * kFadePerSecond * dt, 0.f, 1.f);
  curTextColor.a = std::clamp(curTextColor.a + direction * kFadePerSecond * dt, 0.f, 1.f);
  if (auto* background = gameObject().GetComponent<engine::Image>()) background->color = curToastColor;
  if (auto* text = TextOf(gameObject())) text->color = curTextColor;
  gameObject().transform.position.y += kDriftPerSecond * dt;
}

}  // namespace platform
