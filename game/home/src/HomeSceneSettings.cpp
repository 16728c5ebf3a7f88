// Settings switches change the profile in memory; the account controls go through the
// sign-in and server interfaces, which tell the player when they are not available.
#include "home/HomeSceneSettings.h"

#include "core/CommonExtensions.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "core/PlayerRegistration.h"
#include "core/ValueText.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "home/HomeSceneRules.h"
#include "home/HomeSceneUIHandler.h"
#include "platform/HubFx.h"
#include "platform/PlatformLinks.h"

namespace home {
namespace {

using core::LocalPlayer;

// Does nothing when the object or its Image is absent, so a layout without one of the controls
// still works.
void SetFace(engine::GameObject* object, const std::string& sprite) {
  if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
}

void SetLabel(engine::GameObject* object, const std::string& text) {
  auto* label = object ? object->FindChild("Label") : nullptr;
  if (auto* t = label ? label->GetComponent<engine::Text>() : nullptr) t->text = text;
}

// Flips a switch and logs "<prefix>True_Clicked" or "<prefix>False_Clicked".
bool Flip(bool& value, const std::string& prefix) {
  value = !value;
  // The value is flipped before it is logged, so the event names the new state: switching sound
  // off logs Sound_False_Clicked.
  core::GameVar::LogAnalyticsEvent(prefix + core::ValueText::FormatBool(value) + "_Clicked");
  return value;
}

// Raises or lowers the hub's loading screen, which covers the hub while a logout or an account
// deletion runs. Without a hub it does nothing.
void ShowCover(bool shown) {
  auto* hub = HomeSceneUIHandler::Instance;
  if (hub && hub->loadingscreen) hub->loadingscreen->SetActive(shown);
}

}  // namespace

void HomeSceneSettings::Awake() {
  // The first live component keeps the shared pointer; OnDestroy clears it only when it is that
  // one, so destroying a duplicate leaves the pointer intact.
  if (!instance) instance = this;
  panel = gameObject().FindChild("SettingsPanel");
  Sound = gameObject().FindChild("SettingsPanel/Board/sounds");
  music = gameObject().FindChild("SettingsPanel/Board/music");
  notification = gameObject().FindChild("SettingsPanel/Board/notifications");
  googleButton = gameObject().FindChild("SettingsPanel/Board/login");
  Loginpop = gameObject().FindChild("Loginpop");
  if (auto* google = gameObject().FindChild("Loginpop/Board/GoogleLogin")) loginButton = google->GetComponent<engine::Button>();
  if (auto* version = gameObject().FindChild("SettingsPanel/Board/VersionNo")) VersionNo = version->GetComponent<engine::Text>();
}

void HomeSceneSettings::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void HomeSceneSettings::Display() {
  isActive = true;
  UpdateSettingsUI();
  // The switches are refreshed in either case, but while PlatformLinks reports an active sign-in
  // the panel and the login pop-up are left as they stand.
  if (!platform::PlatformLinks::Get().SignInActive()) {
    if (Loginpop) Loginpop->SetActive(false);
    if (panel) panel->SetActive(true);
  }
  if (VersionNo) VersionNo->text = "V." + platform::PlatformLinks::Get().Version();
}

// Draws every control from the profile instead of tracking changes, so it must run after whatever
// alters a switch or the signed-in state.
void HomeSceneSettings::UpdateSettingsUI() {
  SetFace(Sound, LocalPlayer::Get().isSoundEnabled ? onSprite : offSprite);
  SetFace(music, LocalPlayer::Get().isMusicEnabled ? onSprite : offSprite);
  SetFace(notification, LocalPlayer::Get().isNotificationsEnabled ? onnotificationSprite : offnotificationSprite);
  const bool signedIn = LocalPlayer::Get().isLoggedIn;
  SetFace(googleButton, signedIn ? logoutSprite : loginSprite);
  SetLabel(googleButton, signedIn ? "SIGN OUT" : "SIGN IN");
  if (HomeSceneUIHandler::Instance) HomeSceneUIHandler::Instance->updateUI();
}

// Adds the closing sound to Close. The back button calls Close directly, since OnUIButtonClick has
// already played a click for it.
void HomeSceneSettings::Hide() {
  platform::HubFx::Play("close_button_sound");
  Close();
}

void HomeSceneSettings::Close() {
  isActive = false;
  if (panel) panel->SetActive(false);
}

// Routes a button by its name. Branches that reach the end redraw the controls from the changed
// profile; back, delete, an unknown name and feedback without a connection return early because
// they change no switch.
void HomeSceneSettings::OnUIButtonClick(const std::string& btnName) {
  platform::HubFx::Click();
  const bool reachable = platform::PlatformLinks::Get().CheckInternet();
  auto* hub = HomeSceneUIHandler::Instance;
  if (btnName == "sounds") {
    Flip(LocalPlayer::Get().isSoundEnabled, "Sound_");
  } else if (btnName == "music") {
    Flip(LocalPlayer::Get().isMusicEnabled, "music_");
    // The restart comes after the flip, so whatever reads the switch during it finds the new
    // value.
    if (hub) hub->RestartBackgroundMusic();
  } else if (btnName == "notifications") {
    const auto& links = platform::PlatformLinks::Get();
    // Flip returns the new state, so switching on schedules the notifications and switching off
    // cancels those already scheduled.
    if (Flip(LocalPlayer::Get().isNotificationsEnabled, "Notification_")) links.ScheduleNotifications();
    else links.CancelAllNotifications();
  } else if (btnName == "login") {
    if (!reachable) {
      platform::HubFx::Toast(platform::HubFx::kOfflineToast, 2);
    } else {
      core::GameVar::LogAnalyticsEvent("login_clicked");
      // The one login button serves both ways: a signed-in player starts the logout at once,
      // anyone else gets the pop-up with the sign-in choices.
      if (LocalPlayer::Get().isLoggedIn) StartCoroutine(StartLogout());
      else if (Loginpop) Loginpop->SetActive(true);
    }
  } else if (btnName == "feedback") {
    if (!reachable) {
      platform::HubFx::Toast("Your Not connected to Internet", 2);
      return;
    }
    if (hub && hub->Feedbackpanel) hub->Feedbackpanel->SetActive(true);
  } else if (btnName == "delete") {
    if (reachable) {
      AskBeforeDeleting();
    } else {
      platform::HubFx::Toast("Your Not connected to Internet", 2);
      ShowCover(false);
    }
    return;
  } else if (btnName == "rules") {
    if (hub && hub->RulesPanel) hub->RulesPanel->Display();
  } else if (btnName == "back") {
    Close();
    return;
  } else {
    return;
  }
  UpdateSettingsUI();
}

void HomeSceneSettings::AskBeforeDeleting() {
  // One tap must not wipe a profile: the question says what goes, and its YES lies away from
  // the DELETE ACCOUNT control.
  const std::string question = "Delete your account?\n" + LocalPlayer::Get().name + " and the balance of $" +
                               core::CommonExtensions::ToMBT(LocalPlayer::Get().balance) +
                               " will be gone for good, on this device and on the game server.";
  // Nothing is deleted until the first callback runs; the second, for a refusal, is empty. The
  // first captures this component, which must still exist when the player answers.
  platform::HubFx::Dialog(question, false, [this] {
    // The cover goes up before the deletion starts, so the hub cannot be used while the account is
    // being removed.
    ShowCover(true);
    StartCoroutine(platform::PlatformLinks::Get().DELETEACCOUNT());
  }, [] {});
}

// Turns a signed-in profile back into a guest in timed stages: sign out, wipe and reload, update
// the session, restore the kept values, register again. The waits add up to 11 seconds, spent
// under the cover. With an empty GmailID it ends before touching anything, so the cover is not
// left up.
engine::Routine HomeSceneSettings::StartLogout() {
  if (LocalPlayer::Get().GmailID.empty()) co_return;
  ShowCover(true);
  platform::PlatformLinks::Get().SignOut();
  co_await engine::WaitForSeconds{5};

  // The sound and music switches and the play counters are to outlast the logout. They are copied
  // before the wipe into locals, which the coroutine keeps across its waits.
  const bool sound = LocalPlayer::Get().isSoundEnabled, musicOn = LocalPlayer::Get().isMusicEnabled;
  const auto folds = LocalPlayer::Get().FoldCount, played = LocalPlayer::Get().GamePlayedOffline,
             wins = LocalPlayer::Get().WinsCount, losses = LocalPlayer::Get().LoseCount,
             bonusPlays = LocalPlayer::Get().BonusPlayCount, bonusFolds = LocalPlayer::Get().BonusFoldCount;
  // The store is emptied first, so that loading the profile right after finds none of the old
  // player's values and resets what is in memory.
  engine::PlayerPrefs::DeleteAll();
  LocalPlayer::Get().LoadLocalPlayer();
  co_await engine::WaitForSecondsRealtime{3};

  // Both account ids are cleared before the session update, so the update no longer finds the
  // former account in the profile.
  LocalPlayer::Get().GmailID.clear();
  LocalPlayer::Get().emailID.clear();
  platform::PlatformLinks::Get().UpdateUserSeesion();
  co_await engine::WaitForSecondsRealtime{3};

  // The kept values go back only after the reload, which would otherwise overwrite them. The music
  // switch is set before the restart below for the same reason as in OnUIButtonClick.
  LocalPlayer::Get().isSoundEnabled = sound;
  LocalPlayer::Get().isMusicEnabled = musicOn;
  if (auto* hub = HomeSceneUIHandler::Instance) hub->RestartBackgroundMusic();
  LocalPlayer::Get().isfirsttimecouchcase = false;
  LocalPlayer::Get().PlayerFBonServer = true;
  LocalPlayer::Get().mystrycreated = false;
  LocalPlayer::Get().FoldCount = folds;
  LocalPlayer::Get().GamePlayedOffline = played;
  LocalPlayer::Get().WinsCount = wins;
  LocalPlayer::Get().LoseCount = losses;
  LocalPlayer::Get().BonusPlayCount = bonusPlays;
  LocalPlayer::Get().BonusFoldCount = bonusFolds;

  StartCoroutine(core::PlayerRegistration::Current().RigsterUser());
  LocalPlayer::Get().name = "Guest" + LocalPlayer::Get().serverID;
  LocalPlayer::Get().AvatarIndex = -1;

  engine::PlayerPrefs::Save();
  if (auto* hub = HomeSceneUIHandler::Instance) hub->updateUI();
  UpdateSettingsUI();
  // Lowered last, once the hub and the settings have been redrawn, so the player never sees the
  // half-reset profile behind it.
  ShowCover(false);
  platform::HubFx::Toast("You have logged out", 2);
}

void HomeSceneSettings::oNUpdateBtnClick() { platform::PlatformLinks::Get().OpenURL(kStoreAddress); }

// Closes the login pop-up and the settings together; no sign-in is started here.
void HomeSceneSettings::onFaceBookButtonClick() {
  if (Loginpop) Loginpop->SetActive(false);
  Hide();
}

// Keeps the login button unusable for five seconds, so repeated taps do not start several
// sign-ins. The button is checked again after the wait and may be absent altogether.
engine::Routine HomeSceneSettings::DisableButtonForFewSeconds() {
  if (loginButton) loginButton->interactable = false;
  co_await engine::WaitForSeconds{5};
  if (loginButton) loginButton->interactable = true;
}

void HomeSceneSettings::OnGoogleLoginClick() {
  platform::HubFx::Click();
  // Runs beside the sign-in and is not waited for, so the request goes out at once while the
  // button's five seconds pass.
  StartCoroutine(DisableButtonForFewSeconds());
  platform::PlatformLinks::Get().SignIn("google");
}

}  // namespace home
