// Layout of the shared effects object and its templates. Dialog templates keep their children
// in the order ExitDialog expects: 0 "Text", 1 "YES Button", 2 "NO Button", 3 "OK Button",
// then "Back".
#include "scenes/SharedUi.h"

#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "platform/ExitDialog.h"
#include "platform/GeneralFX.h"
#include "platform/Toast.h"

namespace scenes {
namespace {

// Builds the one GeneralFX object that scenes share, together with its dialogs, toast and pop-ups.
// AddSharedUi returns the live instance if there is one; otherwise it creates a root that survives
// scene loads and fills in the clip names and the template pointers. The templates are inactive
// children of that root. They are put together from Centered, Panel and Label, and positions are
// measured from the parent's centre.
const char* const kClips[] = {"buttonclick",   "popup",         "leveluppop",   "bonus",
                              "spinwheelfast", "spinwheelmid",  "spinwheelslow", "dealing_card",
                              "chips_final",   "nocoin",        "close_button_sound", "lobby_sound2",
                              "bgmusic",       "lobby_sound"};

// A child of `parent` centred at `offset` from the parent's centre.
engine::GameObject& Centered(engine::GameObject& parent, std::string name, engine::Vec2 offset, engine::Vec2 size) {
  auto& object = parent.AddChild(std::move(name));
  // Anchor and pivot keep their defaults here, unlike in the layout kit's Place, so offsets from
  // the two are not interchangeable.
  object.transform.position = offset;
  object.transform.size = size;
  return object;
}

// Dialogs and pop-ups share the nine-sliced panel face, which keeps its border at any size.
engine::GameObject& Panel(engine::GameObject& parent, std::string name, engine::Vec2 size) {
  auto& panel = Centered(parent, std::move(name), {0, 0}, size);
  panel.AddComponent<engine::Image>("panel");
  panel.SetActive(false);  // a template: only its copies are shown
  return panel;
}

engine::Text& Label(engine::GameObject& parent, std::string name, engine::Vec2 offset, engine::Vec2 size,
                    std::string text, float fontSize) {
  auto& label = Centered(parent, std::move(name), offset, size).AddComponent<engine::Text>(std::move(text), fontSize);
  label.bold = true;
  return label;
}

engine::GameObject& TextButton(engine::GameObject& parent, std::string name, engine::Vec2 offset, std::string caption,
                               std::string sprite) {
  auto& button = Centered(parent, std::move(name), offset, {260, 96});
  button.AddComponent<engine::Image>(std::move(sprite)).cornerRadius = 18;
  button.AddComponent<engine::Button>();
  Label(button, "Label", {0, 0}, {260, 96}, std::move(caption), 40);
  return button;
}

engine::GameObject& Dialog(engine::GameObject& fx, std::string name, std::string yesCaption, std::string noCaption) {
  auto& dialog = Panel(fx, std::move(name), {1000, 560});
  Label(dialog, "Text", {0, -90}, {880, 260}, "", 44);
  // Buttons are 260 wide and centred on their offset, so YES spans -310 to -50 and NO spans 50 to
  // 310.
  TextButton(dialog, "YES Button", {-180, 170}, std::move(yesCaption), "button/green");
  TextButton(dialog, "NO Button", {180, 170}, std::move(noCaption), "button/red");
  // OK spans -130 to 130 and would overlap both other buttons, so it starts hidden; show it only
  // with those two switched off.
  TextButton(dialog, "OK Button", {0, 170}, "OK", "button/green").SetActive(false);
  auto& back = Centered(dialog, "Back", {450, -230}, {80, 80});
  back.AddComponent<engine::Image>("icon/close");
  back.AddComponent<engine::Button>();
  // Added last, when the children it expects by index are all there.
  dialog.AddComponent<platform::ExitDialog>();
  return dialog;
}

// A pop-up whose first child is its variable text, with a fixed heading below it.
engine::GameObject& Popup(engine::GameObject& fx, std::string name, std::string heading) {
  auto& popup = Panel(fx, std::move(name), {900, 420});
  Label(popup, "Text", {0, 40}, {820, 140}, "", 52);
  Label(popup, "Heading", {0, -120}, {820, 100}, std::move(heading), 56);
  return popup;
}

engine::GameObject& ToastTemplate(engine::GameObject& fx) {
  auto& toast = Centered(fx, "Toast", {0, 300}, {900, 110});
  auto& background = toast.AddComponent<engine::Image>("toast", engine::Color::Rgb(0x000000, 0));
  // Half the height of 110, which rounds the ends into full semicircles.
  background.cornerRadius = 55;
  toast.AddComponent<engine::Button>();
  auto& text = Label(toast, "Text", {0, 0}, {860, 100}, "", 40);
  // The text starts as transparent as the background, so an activated copy stays invisible until
  // both alphas are raised.
  text.color.a = 0;
  toast.AddComponent<platform::Toast>();
  toast.SetActive(false);
  return toast;
}

}  // namespace

platform::GeneralFX* AddSharedUi(engine::Scene& scene) {
  auto* live = platform::GeneralFX::instance;
  // The pointer alone is not enough: the instance may belong to an object already destroyed, and
  // then a new one is built.
  if (live && !live->gameObject().IsDestroyed()) return live;

  auto& root = scene.AddRoot("GeneralFX");
  root.transform.size = {1920, 1080};
  // Keeping the root across scene loads is what lets a later scene's call find the instance above
  // instead of building a second one.
  engine::GameObject::DontDestroyOnLoad(&root);
  auto& fx = root.AddComponent<platform::GeneralFX>();
  fx.audioClips.assign(std::begin(kClips), std::end(kClips));
  // The fields from here on point at children of the root, so they are usable only while it and
  // those children exist.
  fx.popDialog = &Dialog(root, "popDialog", "YES", "NO");
  fx.popToast = &ToastTemplate(root);
  fx.Nointernetpop = &Popup(root, "Nointernetpop", "No internet connection");
  fx.lvlUnlockpop = &Popup(root, "lvlUnlockpop", "New table unlocked");
  fx.lvlupPop = &Popup(root, "lvlupPop", "LEVEL UP");
  fx.RatingPop = &Popup(root, "RatingPop", "Enjoying the game? Rate us");
  fx.FacebookPop = &Dialog(root, "FacebookPop", "SIGN IN", "LATER");
  fx.RewardPop = &Popup(root, "RewardPop", "Task complete");
  fx.EmptyDialogSprite = "panel";
  return &fx;
}

}  // namespace scenes
