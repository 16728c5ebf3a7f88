// The settings panel: sound, music and notification switches, sign-in and sign-out, account
// deletion, the entries to the rules and feedback screens, and the version label.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Text.h"

namespace home {

class HomeSceneSettings : public engine::BehaviourOf<HomeSceneSettings> {
 public:
  static inline HomeSceneSettings* instance = nullptr;
  static constexpr const char* kStoreAddress = "https://play.google.com/store/apps/details?id=com.vellinor.videopoker";

  engine::GameObject* panel = nullptr;
  engine::Button* loginButton = nullptr;
  std::string onSprite = "icon/check", offSprite = "icon/close";
  std::string onnotificationSprite = "icon/check", offnotificationSprite = "icon/close";
  std::string loginSprite = "button/blue", logoutSprite = "button/red";
  engine::GameObject* Sound = nullptr;
  engine::GameObject* notification = nullptr;
  engine::GameObject* music = nullptr;
  engine::GameObject* googleButton = nullptr;
  engine::Text* VersionNo = nullptr;
  engine::GameObject* Loginpop = nullptr;
  bool isActive = false;

  const char* TypeName() const override { return "HomeSceneSettings"; }
  void Awake() override;
  void OnDestroy() override;

  void Display();
  void Hide();
  // Hides the panel without the closing sound (its back button and the hub's back key).
  void Close();
  void UpdateSettingsUI();
  void OnUIButtonClick(const std::string& btnName);
  engine::Routine StartLogout();
  void oNUpdateBtnClick();
  void onFaceBookButtonClick();
  void OnAppleLoginClick() {}
  engine::Routine DisableButtonForFewSeconds();
  // The sign-in choice of the pop-up: starts the sign-in and blocks the control for a while.
  void OnGoogleLoginClick();

 private:
  // The question before an account deletion; only its YES deletes.
  void AskBeforeDeleting();
};

}  // namespace home
