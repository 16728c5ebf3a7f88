// The dialog's buttons answer through OnButtonClick; the one-button layout moves the single
// button to the centre of the row where the pair stood.
#include "platform/ExitDialog.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "platform/GeneralFX.h"

namespace platform {

// Wires the dialog's controls by child position, so reordering the children changes what they
// answer; a missing child or Button is skipped. Whichever control is tapped, OnButtonClick runs
// the stored callback and then destroys the dialog.
void ExitDialog::Awake() {
  auto bind = [this](engine::GameObject* child, const char* answer) {
    engine::Button* button = child ? child->GetComponent<engine::Button>() : nullptr;
    if (button) button->AddListener([this, answer] { OnButtonClick(answer); });
  };
  bind(gameObject().GetChild(1), "yes");
  bind(gameObject().GetChild(2), "no");
  bind(gameObject().GetChild(3), "yes");
  bind(gameObject().FindChild("Back"), "no");
}

void ExitDialog::SetCallbacks(std::function<void()> onYes) {
  onYesClicked = std::move(onYes);
  engine::GameObject* yes = gameObject().GetChild(1);
  engine::GameObject* no = gameObject().GetChild(2);
  engine::GameObject* single = gameObject().GetChild(3);
  // The callback is already stored, so an incomplete layout keeps its buttons as they were and
  // "yes" still works.
  if (!yes || !no || !single) return;
  yes->SetActive(false);
  no->SetActive(false);
  single->SetActive(true);
  single->transform.position = {0, yes->transform.position.y};
}

void ExitDialog::SetCallbacks(std::function<void()> onYes, std::function<void()> onNo) {
  onYesClicked = std::move(onYes);
  onNoClicked = std::move(onNo);
}

void ExitDialog::OnButtonClick(std::string_view btn) {
  if (GeneralFX::instance) GeneralFX::instance->PlayClip("buttonclick");
  // Running a copy keeps the callable alive even if the callback replaces the stored ones. An
  // unknown answer returns with the dialog still open.
  std::function<void()> action;
  if (btn == "no") action = onNoClicked;
  else if (btn == "yes") action = onYesClicked;
  else return;
  if (action) action();
  engine::GameObject::Destroy(&gameObject());
}

}  // namespace platform
