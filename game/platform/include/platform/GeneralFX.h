// The shared UI effects: short sounds and background music by clip name (letter case does not
// matter), toasts, yes/no dialogs and a few fixed pop-ups, each copied from a template and
// placed on the active canvas of the current scene. Reach it through GeneralFX::instance and
// check it first where the effects object may be missing.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Behaviour.h"

namespace platform {

class GeneralFX : public engine::BehaviourOf<GeneralFX> {
 public:
  static inline GeneralFX* instance = nullptr;

  // Templates, set by the layout (inactive objects; a copy is shown and the template kept).
  engine::GameObject* popDialog = nullptr;      // yes/no dialog with an ExitDialog
  engine::GameObject* popToast = nullptr;       // first child holds the message
  engine::GameObject* Nointernetpop = nullptr;
  engine::GameObject* lvlUnlockpop = nullptr;
  engine::GameObject* lvlupPop = nullptr;       // first child holds the amount
  engine::GameObject* RatingPop = nullptr;
  engine::GameObject* FacebookPop = nullptr;    // sign-in invitation with an ExitDialog
  engine::GameObject* RewardPop = nullptr;      // first child holds the message
  std::string EmptyDialogSprite;
  std::vector<std::string> audioClips;          // every sound and music clip, by name
  std::vector<engine::AudioSource*> sourceList; // one player per clip, same order

  const char* TypeName() const override { return "GeneralFX"; }
  void Awake() override;
  void OnDestroy() override;
  // Shows the next waiting dialog once the one on screen is gone.
  void Update() override;

  // Sounds play only while sound is on, music only while music is on; stopping always works.
  void PlayClip(std::string_view clipName);
  void PlayClip(int clipIndex);
  void StopClip(std::string_view clipName);
  void StopClip(int clipindex);
  void Playmusic(std::string_view clipName);

  // `parentPanel` and the pop-ups' `parentobject` are accepted and not used: everything goes
  // to ActiveCanvasTransform().
  void ShowToast(const std::string& message, float duration, engine::GameObject* parentPanel = nullptr);
  // Removed after 10 s unanswered, without calling either action. Without `onNoClicked` the
  // dialog has one centred button. One at a time: while another shows, this one waits for it
  // (and is dropped if its screen goes first).
  void ShowDialog(const std::string& message, bool useEmptyDialog, std::function<void()> onYesClicked,
                  std::function<void()> onNoClicked = {});
  // Named buttons "YES Button", "NO Button", "Back", "OK Button"; nothing for an empty message.
  void ShowDialogMp(const std::string& message, std::function<void()> onYesClicked,
                    std::function<void()> onNoClicked = {});
  // At the top level of the scene, removed after 3 s.
  void ShowFacebookDialog(const std::string& message, std::function<void()> onYesClicked,
                          std::function<void()> onNoClicked = {});
  void ShowNoInternetPopUp(engine::GameObject* parentobject = nullptr);
  void ShowLvlUnlockpop(engine::GameObject* parentobject = nullptr);
  void ShowRewarCompletePop(engine::GameObject* parentobject, const std::string& RewarMsg);
  // Shows "$" + bonusValue + " CHIPS".
  void ShowLvlUpPop(engine::GameObject* parentobject, const std::string& bonusValue);
  // Stays until its own controls close it. One at a time: while a copy shows, this does nothing.
  void ShowRatingPopUp(engine::GameObject* parentobject = nullptr);

  // The first active object tagged "Canvas" (the current scene's before the persistent one's),
  // or this object when no canvas is active.
  engine::GameObject& ActiveCanvasTransform();
  // Removes the effects object (account deletion restarts from the boot scene).
  void DestoryThiObject();

 private:
  engine::AudioSource* Find(std::string_view clipName) const;
  // A shown copy of `templ` under `parent`; every copy but the toast's sits on a backdrop that
  // keeps taps off the screen behind it.
  engine::GameObject* Spawn(engine::GameObject* templ, const char* what, engine::GameObject* parent,
                            bool modal = true);
  engine::GameObject* ShowTimedPopup(engine::GameObject* templ, const char* what, float seconds);
  engine::GameObject* ShowAnsweredDialog(engine::GameObject* templ, const char* what, engine::GameObject* parent,
                                         float seconds, std::function<void()> onYes, std::function<void()> onNo);

  // A message dialog asked while another was on screen.
  struct PendingDialog {
    std::string message;
    bool useEmptyDialog = false;
    std::function<void()> onYes, onNo;
    std::weak_ptr<void> screenAlive;  // the canvas it was asked on
  };
  void ShowDialogNow(PendingDialog dialog);
  std::weak_ptr<void> dialogAlive_;  // the message dialog on screen, while it lasts
  std::deque<PendingDialog> pendingDialogs_;
  engine::GameObject* ratingShown_ = nullptr;  // the rating pop-up's copy, valid while ratingAlive_ is
  std::weak_ptr<void> ratingAlive_;
};

}  // namespace platform
