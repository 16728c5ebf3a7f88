// Effects through the engine: clips and music by name on the engine's audio, gated by the
// player's switches; toasts, dialogs and the rating pop-up copied from the hub's templates
// ("ToastTemplate", "DialogTemplate", "RatingPopTemplate") onto the active canvas.
#include "home/HubFx.h"

#include "core/LocalPlayer.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace home {
namespace {

constexpr float kDialogSeconds = 10;
std::string playingMusic;

// A shown copy of the hidden template `templateName`, named `copyName`, on the active canvas.
engine::GameObject* CopyTemplate(const char* templateName, const char* copyName) {
  auto* original = engine::GameObject::Find(templateName);
  auto* canvas = HubFx::ActiveCanvas();
  if (!original || !canvas) return nullptr;
  auto& copy = engine::GameObject::Instantiate(*original, canvas);
  copy.SetName(copyName);
  copy.SetActive(true);
  HubFx::Play("popup");
  return &copy;
}

void SetMessage(engine::GameObject& popup, const std::string& message) {
  if (auto* text = popup.FindChild("Text") ? popup.FindChild("Text")->GetComponent<engine::Text>() : nullptr)
    text->text = message;
}

// Binds a dialog button: the answer closes the dialog, then runs its action.
void Answer(engine::GameObject& dialog, const char* buttonName, std::function<void()> action) {
  auto* object = dialog.FindChild(buttonName);
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  button->RemoveAllListeners();
  button->AddListener([&dialog, action = std::move(action)] {
    HubFx::Click();
    engine::GameObject::Destroy(&dialog);
    if (action) action();
  });
}

}  // namespace

void HubFx::Play(const std::string& clip) {
  if (core::LocalPlayer::isSoundEnabled) engine::Engine::Get().audio().PlayClip(clip, 1);
}

void HubFx::Stop(const std::string& clip) {
  if (clip != playingMusic) return;
  engine::Engine::Get().audio().StopMusic();
  playingMusic.clear();
}

void HubFx::Music(const std::string& clip) {
  if (!core::LocalPlayer::isMusicEnabled || clip == playingMusic) return;
  engine::Engine::Get().audio().PlayMusic(clip, 1, true);
  playingMusic = clip;
}

void HubFx::Toast(const std::string& message, float seconds) {
  auto* toast = CopyTemplate("ToastTemplate", "Toast");
  if (!toast) return;
  SetMessage(*toast, message);
  engine::GameObject::Destroy(toast, seconds);
}

void HubFx::Dialog(const std::string& message, bool useEmptyDialog, std::function<void()> onYes,
                   std::function<void()> onNo) {
  auto* dialog = CopyTemplate("DialogTemplate", "Dialog");
  if (!dialog) return;
  SetMessage(*dialog, message);
  if (auto* backdrop = dialog->FindChild("Empty")) backdrop->SetActive(useEmptyDialog);
  Answer(*dialog, "YES Button", std::move(onYes));
  Answer(*dialog, "NO Button", std::move(onNo));
  engine::GameObject::Destroy(dialog, kDialogSeconds);
}

void HubFx::SignInDialog(const std::string& message, std::function<void()> onYes, std::function<void()> onNo) {
  Dialog(message, false, std::move(onYes), std::move(onNo));
}

void HubFx::RatingPopUp() { CopyTemplate("RatingPopTemplate", "RatingPop"); }

engine::GameObject* HubFx::ActiveCanvas() {
  for (auto* scene : engine::Engine::Get().scenes().LoadedScenes())
    for (const auto& root : scene->roots())
      if (root->tag == "Canvas" && root->activeInHierarchy()) return root.get();
  return nullptr;
}

}  // namespace home
