// Tapping the first reachable button bound to a pressed key.
#include "engine/KeyShortcuts.h"

#include "engine/Button.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

namespace engine {

namespace {

// Whether a touch at the button's drawn centre would reach it: a dialog or shade on top keeps
// its key from acting, as it keeps the finger off.
bool WithinReach(const GameObject& object) {
  for (const DrawItem& item : CollectDrawList()) {
    if (item.object != &object) continue;
    const auto& rect = object.transform;
    return FindTapTarget(item.world.Apply((rect.RectMin() + rect.RectMax()) * 0.5f)) == &object;
  }
  return false;
}

}  // namespace

void KeyShortcuts::Bind(std::string key, std::vector<std::string> buttons) {
  bindings.emplace_back(std::move(key), std::move(buttons));
}

void KeyShortcuts::Update() {
  for (const auto& [key, buttons] : bindings) {
    if (!Input::GetKeyDown(key)) continue;
    for (const std::string& path : buttons) {
      GameObject* object = GameObject::Find(path);
      Button* button = object != nullptr ? object->GetComponent<Button>() : nullptr;
      if (button != nullptr && button->CanTap() && WithinReach(*object)) {
        button->Tap();
        break;
      }
    }
  }
}

}  // namespace engine
