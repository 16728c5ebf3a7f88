// Clips are matched by lowered name against the clip list; pop-ups are copies of inactive
// templates, shown under the active canvas and destroyed on a timer or by their buttons.
#include "platform/GeneralFX.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/LocalPlayer.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "platform/ExitDialog.h"
#include "platform/ModalBackdrop.h"

namespace platform {
namespace {

// Plays sounds by clip name or index and shows pop-ups, toasts and dialogs over the canvas now in
// use. Awake makes one audio source per clip, and the play calls first ask the player's sound or
// music setting. A pop-up call goes through Spawn, which copies a template, and then sets its
// text, timer or button callbacks. ShowDialog alone has a queue: while one of its dialogs is alive
// later ones wait, and Update shows them in the order asked. Alive tokens tell whether a dialog or
// canvas still exists before it is used.
bool SameClipName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Does nothing when the pop-up has no child or no text is found in the first one, so a template
// without a label still shows.
void SetFirstChildText(engine::GameObject& popup, const std::string& text) {
  engine::GameObject* first = popup.GetChild(0);
  engine::Text* label = first ? first->GetComponentInChildren<engine::Text>(true) : nullptr;
  if (label) label->text = text;
}

// Searches depth first and skips the whole branch below an inactive or destroyed object, so a
// canvas hidden through its parent is not found.
engine::GameObject* FindActiveCanvas(const engine::GameObject& object) {
  if (object.IsDestroyed() || !object.activeInHierarchy()) return nullptr;
  if (object.tag == "Canvas") return const_cast<engine::GameObject*>(&object);
  for (const auto& child : object.children())
    if (auto* found = FindActiveCanvas(*child)) return found;
  return nullptr;
}

}  // namespace

void GeneralFX::Awake() {
  // A second effects object takes over only when the first is gone or already marked destroyed.
  if (!instance || instance->gameObject().IsDestroyed()) instance = this;
  sourceList.clear();
  // Sources follow the order of audioClips, which makes the index given to PlayClip and StopClip
  // match that list.
  for (const std::string& clip : audioClips) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.clip = clip;
    sourceList.push_back(&source);
  }
}

void GeneralFX::OnDestroy() {
  // Another object may hold the instance by now, and that one must stay registered.
  if (instance == this) instance = nullptr;
}

// With duplicate names the first source wins; an unknown name gives null, which callers take as
// nothing to do.
engine::AudioSource* GeneralFX::Find(std::string_view clipName) const {
  for (engine::AudioSource* source : sourceList)
    if (SameClipName(source->clip, clipName)) return source;
  return nullptr;
}

void GeneralFX::PlayClip(std::string_view clipName) {
  if (!core::LocalPlayer::Get().isSoundEnabled) return;
  if (auto* source = Find(clipName)) source->Play();
}

void GeneralFX::PlayClip(int clipIndex) {
  if (!core::LocalPlayer::Get().isSoundEnabled || clipIndex < 0 || clipIndex >= static_cast<int>(sourceList.size()))
    return;
  // The range test has to come first, as -1 cast to std::size_t would be a huge index.
  sourceList[static_cast<std::size_t>(clipIndex)]->Play();
}

// Stopping does not ask the sound setting, so a clip still playing when sound is switched off can
// be ended.
void GeneralFX::StopClip(std::string_view clipName) {
  if (auto* source = Find(clipName)) source->Stop();
}

void GeneralFX::StopClip(int clipindex) {
  if (clipindex >= 0 && clipindex < static_cast<int>(sourceList.size()))
    sourceList[static_cast<std::size_t>(clipindex)]->Stop();
}

void GeneralFX::Playmusic(std::string_view clipName) {
  if (!core::LocalPlayer::Get().isMusicEnabled) return;
  if (auto* source = Find(clipName)) {
    source->loop = true;
    source->Play();
  }
}

engine::GameObject& GeneralFX::ActiveCanvasTransform() {
  auto loaded = engine::Engine::Get().scenes().LoadedScenes();
  std::reverse(loaded.begin(), loaded.end());  // the current scene first
  for (engine::Scene* scene : loaded)
    for (const auto& root : scene->roots())
      if (auto* canvas = FindActiveCanvas(*root)) return *canvas;
  // With no active canvas in the loaded scenes the effects object itself is the parent, so callers
  // get a valid reference in either case.
  return gameObject();
}

engine::GameObject* GeneralFX::Spawn(engine::GameObject* templ, const char* what, engine::GameObject* parent,
                                     bool modal) {
  if (!templ) {
    engine::Log::Warn(std::string("GeneralFX has no ") + what + " template; give the effects object one in its layout");
    return nullptr;
  }
  // A modal copy gets a backdrop that catches taps beside it; a plain copy leaves the screen below
  // usable.
  if (modal) return &ModalBackdrop::ShowCopy(*templ, parent);
  engine::GameObject& copy = engine::GameObject::Instantiate(*templ, parent);
  copy.SetActive(true);
  return &copy;
}

engine::GameObject* GeneralFX::ShowTimedPopup(engine::GameObject* templ, const char* what, float seconds) {
  engine::GameObject* popup = Spawn(templ, what, &ActiveCanvasTransform());
  if (!popup) return nullptr;
  PlayClip("popup");
  engine::GameObject::Destroy(popup, seconds);
  return popup;
}

// The panel argument is ignored: the toast goes on the active canvas, and without a backdrop.
void GeneralFX::ShowToast(const std::string& message, float duration, engine::GameObject* /*parentPanel*/) {
  engine::GameObject* toast = Spawn(popToast, "toast", &ActiveCanvasTransform(), false);
  if (!toast) return;
  PlayClip("popup");
  SetFirstChildText(*toast, message);
  engine::GameObject::Destroy(toast, duration);
}

engine::GameObject* GeneralFX::ShowAnsweredDialog(engine::GameObject* templ, const char* what,
                                                  engine::GameObject* parent, float seconds,
                                                  std::function<void()> onYes, std::function<void()> onNo) {
  engine::GameObject* dialog = Spawn(templ, what, parent);
  if (!dialog) return nullptr;
  PlayClip("popup");
  engine::GameObject::Destroy(dialog, seconds);
  // A template without an ExitDialog component still shows, but both callbacks are then dropped.
  if (auto* answers = dialog->GetComponent<ExitDialog>()) {
    if (onNo) answers->SetCallbacks(std::move(onYes), std::move(onNo));
    else answers->SetCallbacks(std::move(onYes));
  }
  return dialog;
}

void GeneralFX::ShowDialog(const std::string& message, bool useEmptyDialog, std::function<void()> onYesClicked,
                           std::function<void()> onNoClicked) {
  // Keeps the token of the canvas in use at the time of asking, so Update can tell later whether
  // that screen still exists.
  PendingDialog dialog{message, useEmptyDialog, std::move(onYesClicked), std::move(onNoClicked),
                       ActiveCanvasTransform().AliveToken()};
  // A second dialog on top would hide the first, whose buttons then take no tap.
  if (!dialogAlive_.expired() || !pendingDialogs_.empty()) {
    // A dialog also queues when the last one has just gone but others wait, so it cannot overtake
    // them.
    pendingDialogs_.push_back(std::move(dialog));
    return;
  }
  ShowDialogNow(std::move(dialog));
}

void GeneralFX::ShowDialogNow(PendingDialog pending) {
  engine::GameObject* dialog = ShowAnsweredDialog(popDialog, "dialog", &ActiveCanvasTransform(), 10,
                                                  std::move(pending.onYes), std::move(pending.onNo));
  if (!dialog) return;
  // Until this token expires, at the latest through the 10-second timer, new dialogs queue. When
  // no copy could be made it stays expired and the queue moves on.
  dialogAlive_ = dialog->AliveToken();
  if (pending.useEmptyDialog && dialog->GetChild(0)) dialog->GetChild(0)->SetActive(true);
  SetFirstChildText(*dialog, pending.message);
}

void GeneralFX::Update() {
  // With A on screen and B and C queued, B shows in the first Update after A is gone; its token
  // then ends the loop and C waits. Dropped entries cost no extra frame.
  while (dialogAlive_.expired() && !pendingDialogs_.empty()) {
    PendingDialog next = std::move(pendingDialogs_.front());
    pendingDialogs_.pop_front();
    // Asked on a screen that is gone: its answers would reach objects that no longer exist.
    if (!next.screenAlive.expired()) ShowDialogNow(std::move(next));
  }
}

void GeneralFX::ShowFacebookDialog(const std::string& message, std::function<void()> onYesClicked,
                                   std::function<void()> onNoClicked) {
  // Without a parent the copy is not tied to the active canvas. It bypasses the queue and
  // dialogAlive_, so it shows at once even while a ShowDialog dialog is open.
  engine::GameObject* dialog =
      ShowAnsweredDialog(FacebookPop, "sign-in dialog", nullptr, 3, std::move(onYesClicked), std::move(onNoClicked));
  if (dialog) SetFirstChildText(*dialog, message);
}

void GeneralFX::ShowDialogMp(const std::string& message, std::function<void()> onYesClicked,
                             std::function<void()> onNoClicked) {
  if (message.empty()) return;
  // Shares the template with ShowDialog but sets no timer and joins no queue, so it waits for one
  // of the buttons bound below.
  engine::GameObject* dialog = Spawn(popDialog, "dialog", &ActiveCanvasTransform());
  if (!dialog) return;
  dialog->transform.position = {0, 0};
  PlayClip("popup");
  if (auto* text = dialog->FindChild("Text")) {
    if (auto* label = text->GetComponent<engine::Text>()) label->text = message;
  }
  // With onNoClicked set, YES and NO show and OK is hidden; without it only OK shows, and it runs
  // onYesClicked.
  const bool twoButtons = static_cast<bool>(onNoClicked);
  auto bind = [dialog](const char* name, std::function<void()> action, std::optional<bool> shown) {
    engine::GameObject* child = dialog->FindChild(name);
    if (!child) return;
    if (shown) child->SetActive(*shown);
    if (auto* button = child->GetComponent<engine::Button>()) {
      button->RemoveAllListeners();
      // Captured by value, since the tap comes after ShowDialogMp has returned and its parameters
      // are gone.
      button->AddListener([dialog, action] {
        engine::GameObject::Destroy(dialog);
        if (action) action();
      });
    }
  };
  bind("YES Button", onYesClicked, twoButtons);
  bind("OK Button", onYesClicked, !twoButtons);
  bind("NO Button", onNoClicked, twoButtons);
  // Back keeps the visibility the template gave it; without onNoClicked it just closes the dialog.
  bind("Back", onNoClicked, std::nullopt);
}

void GeneralFX::ShowNoInternetPopUp(engine::GameObject*) { ShowTimedPopup(Nointernetpop, "no-internet pop-up", 6); }

void GeneralFX::ShowLvlUnlockpop(engine::GameObject*) { ShowTimedPopup(lvlUnlockpop, "table-unlocked pop-up", 6); }

void GeneralFX::ShowRewarCompletePop(engine::GameObject*, const std::string& RewarMsg) {
  if (auto* popup = ShowTimedPopup(RewardPop, "task-complete pop-up", 4.5f)) SetFirstChildText(*popup, RewarMsg);
}

void GeneralFX::ShowLvlUpPop(engine::GameObject*, const std::string& bonusValue) {
  if (auto* popup = ShowTimedPopup(lvlupPop, "level-up pop-up", 4)) {
    // A bonusValue of "500" reads "$500 CHIPS".
    SetFirstChildText(*popup, "$" + bonusValue + " CHIPS");
    PlayClip("leveluppop");
  }
}

void GeneralFX::ShowRatingPopUp(engine::GameObject*) {
  // A second prompt would sit under the first and take the taps meant for it.
  if (!ratingAlive_.expired() && ratingShown_->activeInHierarchy()) return;
  ratingShown_ = Spawn(RatingPop, "rating pop-up", &ActiveCanvasTransform());
  // ratingShown_ may be read only while this token is alive. Without a template the token is
  // emptied, so the next call tries again.
  ratingAlive_ = ratingShown_ ? ratingShown_->AliveToken() : std::weak_ptr<void>{};
}

void GeneralFX::DestoryThiObject() {
  // Cleared here and not left to OnDestroy, so nobody picks up this object while its destruction
  // is pending.
  if (instance == this) instance = nullptr;
  engine::GameObject::Destroy(&gameObject());
}

}  // namespace platform
