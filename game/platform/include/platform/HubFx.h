// The hub's sounds, music, toasts and dialogs in one place: every panel of the hub and of the
// online screens plays and shows through these calls, which hand them to the shared effects
// object of the game.
#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace platform {

class HubFx {
 public:
  HubFx() = delete;

  // The toast of a control that needs the network when there is none.
  static constexpr const char* kOfflineToast = "You are not connected to Internet";

  static void Play(const std::string& clip);
  static void Click() { Play("buttonclick"); }
  static void Stop(const std::string& clip);
  static void Music(const std::string& clip);
  // A toast of `seconds` on the active canvas.
  static void Toast(const std::string& message, float seconds);
  // A yes/no dialog; an unanswered one goes away by itself.
  static void Dialog(const std::string& message, bool useEmptyDialog, std::function<void()> onYes,
                     std::function<void()> onNo = {});
  // The sign-in invitation dialog.
  static void SignInDialog(const std::string& message, std::function<void()> onYes, std::function<void()> onNo);
  // The rating pop-up; it stays until its own controls close it.
  static void RatingPopUp();
  // The dialog or pop-up drawn on top of every loaded scene (the sign-in dialog sits outside
  // the canvas), or nullptr when none is shown.
  static engine::GameObject* TopModal();
  // Where pop-ups go: the active canvas of the current scene.
  static engine::GameObject* ActiveCanvas();
};

}  // namespace platform
