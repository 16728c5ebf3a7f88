// A full-screen dim layer right behind a modal dialog or pop-up: it swallows the taps meant for
// what lies behind, so only the dialog's own controls answer, and it goes when the dialog is
// destroyed or hidden. The dialog keeps its place and its children as authored.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace platform {

class ModalBackdrop : public engine::BehaviourOf<ModalBackdrop> {
 public:
  static constexpr engine::Color kDim = engine::Color::Rgb(0x000000, 0.55f);

  const char* TypeName() const override { return "ModalBackdrop"; }

  // Shows a copy of `templ` under `parent` (the top level of the active scene when null) on a
  // new backdrop placed just behind it; answers the copy.
  static engine::GameObject& ShowCopy(const engine::GameObject& templ, engine::GameObject* parent);

  void Update() override;
  // The dialog this layer lies behind; nullptr once it is gone.
  engine::GameObject* Dialog() const { return dialog.expired() || dialogObject->IsDestroyed() ? nullptr : dialogObject; }

 private:
  std::weak_ptr<void> dialog;
  engine::GameObject* dialogObject = nullptr;  // read only while `dialog` is alive
};

}  // namespace platform
