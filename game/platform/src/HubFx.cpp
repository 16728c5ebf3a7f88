// Every effect goes to the shared effects object; without one (a scene built without it)
// effects are skipped, as the hub's panels work without sound or pop-ups.
#include "platform/HubFx.h"

#include "engine/DrawList.h"
#include "platform/GeneralFX.h"
#include "platform/ModalBackdrop.h"

namespace platform {
namespace {

// Forwards the hub's sounds, toasts and dialogs to the effects object, asking Fx for it afresh on
// each call. Fx gives null when no instance is set or when the registered object is already
// destroyed; the call then does nothing, and callbacks handed to it are dropped unrun.
// AnswerTopDialogNo looks for dialogs on the active canvas, so it needs no record of which one was
// shown.
platform::GeneralFX* Fx() {
  auto* fx = platform::GeneralFX::instance;
  return fx && !fx->gameObject().IsDestroyed() ? fx : nullptr;
}

}  // namespace

void HubFx::Play(const std::string& clip) {
  if (auto* fx = Fx()) fx->PlayClip(clip);
}

void HubFx::Stop(const std::string& clip) {
  if (auto* fx = Fx()) fx->StopClip(clip);
}

void HubFx::Music(const std::string& clip) {
  if (auto* fx = Fx()) fx->Playmusic(clip);
}

void HubFx::Toast(const std::string& message, float seconds) {
  if (auto* fx = Fx()) fx->ShowToast(message, seconds);
}

void HubFx::Dialog(const std::string& message, bool useEmptyDialog, std::function<void()> onYes,
                   std::function<void()> onNo) {
  if (auto* fx = Fx()) fx->ShowDialog(message, useEmptyDialog, std::move(onYes), std::move(onNo));
}

void HubFx::SignInDialog(const std::string& message, std::function<void()> onYes, std::function<void()> onNo) {
  if (auto* fx = Fx()) fx->ShowFacebookDialog(message, std::move(onYes), std::move(onNo));
}

void HubFx::RatingPopUp() {
  if (auto* fx = Fx()) fx->ShowRatingPopUp();
}

engine::GameObject* HubFx::TopModal() {
  // Each dialog is drawn right after its backdrop, so the last backdrop drawn is the top one's.
  const auto list = engine::CollectDrawList();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    auto* backdrop = it->object->GetComponent<ModalBackdrop>();
    if (auto* dialog = backdrop ? backdrop->Dialog() : nullptr; dialog && dialog->activeInHierarchy()) return dialog;
  }
  return nullptr;
}

engine::GameObject* HubFx::ActiveCanvas() {
  auto* fx = Fx();
  return fx ? &fx->ActiveCanvasTransform() : nullptr;
}

}  // namespace platform
