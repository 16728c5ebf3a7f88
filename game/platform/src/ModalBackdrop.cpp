// The dim layer behind a dialog, swallowing taps meant for what lies behind it.
#include "platform/ModalBackdrop.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Scene.h"

namespace platform {

// Shows a copy of a template above a dim full-screen layer that removes itself after the copy. The
// layer is added to the parent before the copy, so it lies behind it, and Update watches the copy
// through its alive token.
engine::GameObject& ModalBackdrop::ShowCopy(const engine::GameObject& templ, engine::GameObject* parent) {
  std::string name = templ.name() + " Backdrop";
  engine::GameObject* layer = nullptr;
  if (parent) {
    layer = &parent->AddChild(std::move(name));
  } else {
    // The same scene Instantiate puts a parentless copy in.
    auto& scenes = engine::Engine::Get().scenes();
    engine::Scene* scene = scenes.ActiveScene() ? scenes.ActiveScene() : &scenes.PersistentScene();
    layer = &scene->AddRoot(std::move(name));
  }
  layer->transform.anchor = {0, 0};
  layer->transform.pivot = {0, 0};
  layer->transform.position = {0, 0};
  layer->transform.size = {1920, 1080};
  layer->AddComponent<engine::Image>("", kDim).raycastTarget = true;

  engine::GameObject& copy = engine::GameObject::Instantiate(templ, parent);
  copy.SetActive(true);
  auto& backdrop = layer->AddComponent<ModalBackdrop>();
  // The token guards the raw pointer set next, which keeps nothing alive itself.
  backdrop.dialog = copy.AliveToken();
  backdrop.dialogObject = &copy;
  return copy;
}

void ModalBackdrop::Update() {
  // The token is tested first, as dialogObject must not be touched once it has expired. A dialog
  // that is only hidden also ends the layer, which would otherwise go on blocking taps.
  if (dialog.expired() || dialogObject->IsDestroyed() || !dialogObject->activeInHierarchy())
    engine::GameObject::Destroy(&gameObject());
}

}  // namespace platform
