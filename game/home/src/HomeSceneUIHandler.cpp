// The hub: header refresh, bonus countdown, rating rules, button dispatch and the back key.
#include "home/HomeSceneUIHandler.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "core/CommonExtensions.h"
#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/HubEvents.h"
#include "core/TournamentDesk.h"
#include "core/LocalPlayer.h"
#include "core/ValueText.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "home/HomeSceneBouns.h"
#include "home/HomeSceneDailyTasks.h"
#include "home/HomeSceneRewards.h"
#include "home/HomeSceneRules.h"
#include "home/HomeSceneSettings.h"
#include "home/MysteryGift.h"
#include "home/PendingPrize.h"
#include "home/RatingPop.h"
#include "home/Saving.h"
#include "home/SpinWheelAnimation.h"
#include "platform/ExitDialog.h"
#include "platform/HouseAdPanel.h"
#include "platform/HubFx.h"
#include "platform/PlatformLinks.h"

namespace home {
namespace {

using core::LocalPlayer;
using namespace std::chrono;

// Runs the hub scene. Awake looks up panels, texts and images by name, and Start joins the event
// channel, pays prizes still pending and draws the header. After that Update follows the clock
// each frame for the bonus, mystery gift and wheel, while OnHubEvent redraws when the profile or
// account changes. Clicks arrive by name in OnUIButtonClick, which checks a table before acting,
// and the back key closes one layer per press through CloseTopPanel. State comes mostly from
// LocalPlayer, so code that changes the profile calls updateUI afterwards to show it.
constexpr float kCoverSeconds = 0.8f;
constexpr float kProbeDelay = 3, kProbeEvery = 5;
constexpr float kGiftPollSeconds = 25;
constexpr int kReviewStep = 3;

// Gives null when either the object or the component is absent, which is why members filled from
// it are tested before use.
template <class T>
T* ComponentOn(const char* name) {
  auto* object = engine::GameObject::Require(name);
  return object ? object->GetComponent<T>() : nullptr;
}

// Lets callers pass a panel that Awake did not find; the call then does nothing.
void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

bool SignedIn() { return LocalPlayer::Get().isLoggedIn; }

// Takes fractional hours, so 1.5 adds 5400 seconds. The cast to the system clock's own duration is
// needed because a double-based duration does not convert implicitly to an integer one.
engine::WallTime AfterHours(engine::WallTime time, double hours) {
  return time + duration_cast<system_clock::duration>(duration<double, std::ratio<3600>>(hours));
}

}  // namespace

void HomeSceneUIHandler::Awake() {
  auto find = [](const char* name) { return engine::GameObject::Require(name); };
  ToastPanel = find("ToastPanel");
  loadingscreen = find("loadingscreen");
  themeShopPanel = find("ThemeShopPanel");
  gmailLoginReward = find("gmailLoginReward");
  leaderBoardPanel = find("leaderBoardPanel");
  Feedbackpanel = find("Feedbackpanel");
  RankPanel = find("RankPanel");
  StatisticsPanel = find("StatisticsPanel");
  DailyTask = find("DailyTask");
  spinbutton = find("spinwheel");
  if (spinbutton) {
    // The scene's own picture and caption are kept as the ready look, because
    // CheckSpinWheelTimeAndSet overwrites both while the wheel is waiting and needs them to
    // restore the button.
    if (auto* face = spinbutton->GetComponent<engine::Image>()) spinReadyFace_ = face->sprite;
    if (auto* caption = spinbutton->FindChild("Caption")) spinCaption_ = caption->GetComponent<engine::Text>();
    if (spinCaption_) spinReadyCaption_ = spinCaption_->text;
  }
  MystryGiftButton = find("mystrygift");
  BounsPanel = ComponentOn<HomeSceneBouns>("HomeSceneBouns");
  SettingsPanel = ComponentOn<HomeSceneSettings>("HomeSceneSettings");
  RulesPanel = ComponentOn<HomeSceneRules>("HomeSceneRules");
  SpinwheelPanel = ComponentOn<SpinWheelAnimation>("SpinWheelAnimation");
  RewardsPanel = ComponentOn<HomeSceneRewards>("HomeSceneRewards");
  DailyTasksPanel = ComponentOn<HomeSceneDailyTasks>("HomeSceneDailyTasks");
  PlayerName = ComponentOn<engine::Text>("PlayerName");
  Playerlevel = ComponentOn<engine::Text>("Playerlevel");
  PlayerBalance = ComponentOn<engine::Text>("PlayerBalance");
  bounstext = ComponentOn<engine::Text>("bounstext");
  watchVideoText = ComponentOn<engine::Text>("watchVideoText");
  PlayerImage = ComponentOn<engine::Image>("PlayerImage");
  PlayerLevelProgress = ComponentOn<engine::Image>("PlayerLevelProgress");
}

void HomeSceneUIHandler::Start() {
  // The first handler to start stays the Instance; a later one does not replace it while it lives.
  if (!Instance) Instance = this;
  core::TournamentDesk::SetPlaying(false);  // back at the hub, the tournament mode is over
  // The listener goes through Instance instead of capturing this, so an event that comes after
  // OnDestroy has cleared the pointer is dropped.
  core::HubEvents::Listen([](core::HubEvent event) {
    if (Instance) Instance->OnHubEvent(event);
  });
  StartCoroutine(Cover());
  RatingAtStart();
  // Comes before updateUI so that the header is drawn after the pending prizes have been settled.
  PayPrizesLeftWaiting();
  updateUI();
  RestartBackgroundMusic();
  // The network is probed first after kProbeDelay and then every kProbeEvery, beside the one-off
  // probe WatchVideo makes for itself.
  InvokeRepeating([this] { StartCoroutine(platform::PlatformLinks::Get().CheckNetwork()); }, kProbeDelay,
                  kProbeEvery);
  core::GameVar::platform = "ANDROID";
}

void HomeSceneUIHandler::PayPrizesLeftWaiting() {
  // A wheel or reel whose animation a kill cut short: its decided prize is paid now.
  const std::int64_t wheel = PendingPrize::Wheel().Credit();
  const std::int64_t bonus = PendingPrize::Bonus().Credit();
  // A credit of zero means nothing to announce, so each prize gets its own message only when it
  // paid something.
  if (wheel > 0) platform::HubFx::Toast("You Won " + std::to_string(wheel), 2);
  if (bonus > 0) platform::HubFx::Toast("You won $" + std::to_string(bonus), 2.5f);
  // One session update covers both prizes, and none is sent when neither paid.
  if (wheel > 0 || bonus > 0) platform::PlatformLinks::Get().UpdateUserSeesion();
}

void HomeSceneUIHandler::OnDestroy() {
  // Only the handler that owns Instance may unregister; otherwise destroying a second one would
  // silence events for the first.
  if (Instance != this) return;
  Instance = nullptr;
  core::HubEvents::Listen({});
}

void HomeSceneUIHandler::OnHubEvent(core::HubEvent event) {
  using core::HubEvent;
  // Can be null, so each case that touches the settings screen tests it first.
  auto* settings = HomeSceneSettings::instance;
  switch (event) {
    case HubEvent::ProfileChanged:
      updateUI();
      break;
    case HubEvent::CoverShown:
    case HubEvent::CoverHidden:
      // The shown and hidden events share this line; comparing with the shown one turns the pair
      // into the flag.
      if (loadingscreen) loadingscreen->SetActive(event == HubEvent::CoverShown);
      break;
    case HubEvent::SignInRewardShown:
    case HubEvent::SignInRewardHidden:
      if (gmailLoginReward) gmailLoginReward->SetActive(event == HubEvent::SignInRewardShown);
      break;
    case HubEvent::SignInStarted:
      // The routine is started on the settings object, not on the hub, since it is that object's
      // buttons it deals with.
      if (settings) settings->StartCoroutine(settings->DisableButtonForFewSeconds());
      break;
    case HubEvent::AccountChanged:
      if (settings) {
        settings->Display();
        settings->UpdateSettingsUI();
      }
      break;
  }
}

void HomeSceneUIHandler::Update() {
  // Every timed control follows the clock while shown, and at once after a pause.
  UpdateBonusCountdown();
  CheckAndSetMysteryGift();
  CheckSpinWheelTimeAndSet();
  // Checked after the timed controls, and at most one goBack runs per frame, so one press closes
  // one layer.
  if (engine::Input::GetBackKeyDown()) goBack();
}

void HomeSceneUIHandler::OnApplicationPause(bool paused) {
  // A mobile system may end a paused app without another callback, so the profile is saved on the
  // way into the pause. Resuming needs no save.
  if (paused) SaveProfileNow();
}

engine::Routine HomeSceneUIHandler::Cover() {
  SetShown(loadingscreen, true);
  co_await engine::WaitForSeconds{kCoverSeconds};
  SetShown(loadingscreen, false);
}

// Asks for a rating at most once per scene start. Reaching ReviewValue arms ReviewCheck, and
// showing the pop-up disarms it and moves the threshold up by kReviewStep. With ReviewValue 5 and
// level 9, this start asks and sets 8, the next asks again and sets 11, and then it stays quiet
// until level 11. A ReviewCheck that is already set asks whatever the level.
void HomeSceneUIHandler::RatingAtStart() {
  if (LocalPlayer::Get().WillNotRateApp) return;
  if (LocalPlayer::Get().level >= LocalPlayer::Get().ReviewValue) LocalPlayer::Get().ReviewCheck = true;
  if (!LocalPlayer::Get().ReviewCheck) return;
  platform::HubFx::RatingPopUp();
  LocalPlayer::Get().ReviewCheck = false;
  LocalPlayer::Get().ReviewValue += kReviewStep;
}

// Says whether the current level should bring up the rating pop-up, and moves the stored level on
// by 5 when it does. That write is what makes repeated updateUI calls at one level ask only once.
// This threshold lives in the preferences and is separate from ReviewValue, which RatingAtStart
// uses.
bool HomeSceneUIHandler::LevelRatingCheck() {
  if (LocalPlayer::Get().WillNotRateApp) return false;
  std::int64_t level = LocalPlayer::Get().level;
  // A missing or unreadable entry counts as 10, so the first request comes at level 10.
  std::int64_t r =
      core::ValueText::ParseInt32(engine::PlayerPrefs::GetString(kRatingLevelKey, "10")).value_or(10);
  // Catches up when levels were skipped. With 10 stored and level 20, the stored value jumps to
  // 20, matches below and becomes 25. At level 17 nothing moves, because only multiples of 5 above
  // 10 qualify.
  if (level > 10 && level % 5 == 0 && r < level) {
    engine::PlayerPrefs::SetString(kRatingLevelKey, std::to_string(level));
    r = level;
  }
  if (level != r) return false;
  engine::PlayerPrefs::SetString(kRatingLevelKey, std::to_string(r + 5));
  engine::PlayerPrefs::Save();
  return true;
}

// The comparison is strict: at the exact due moment the bonus is still waiting.
// UpdateBonusCountdown applies the same rule, and the two must agree or the button would look
// ready without opening.
bool HomeSceneUIHandler::BonusDue() const {
  return AfterHours(LocalPlayer::Get().lastBounsTime, bounsHoursOffset) < engine::Time::Now();
}

// Formats the time left as hours, minutes and seconds, so 3725 seconds gives 01:02:05. Hours are
// not wrapped into days, so 100 hours shows as 100:00:00. A due time already past gives a single
// space, while one equal to now gives 00:00:00, matching the strict tests of the callers.
std::string HomeSceneUIHandler::CountdownText(engine::WallTime due, engine::WallTime now) {
  if (due < now) return " ";
  // Whole milliseconds first, so the clock's float frame steps never cut a second short.
  auto left = floor<seconds>(round<milliseconds>(due - now)).count();
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(left / 3600),
                static_cast<long long>(left / 60 % 60), static_cast<long long>(left % 60));
  return text;
}

void HomeSceneUIHandler::UpdateBonusCountdown() {
  auto due = AfterHours(LocalPlayer::Get().lastBounsTime, bounsHoursOffset);
  setBonusSprite = due < engine::Time::Now();
  if (bounstext) bounstext->text = CountdownText(due, engine::Time::Now());
  // The picture to swap belongs to the parent of the countdown text, so the text must stay a
  // direct child of the button that carries the image.
  auto* face = bounstext && bounstext->gameObject().parent() ? bounstext->gameObject().parent()->GetComponent<engine::Image>()
                                                               : nullptr;
  // spriteset remembers that the ready picture is already on, so it is assigned once per due
  // period. The waiting branch clears it, which lets the next due time switch the picture again.
  if (setBonusSprite && !spriteset) {
    if (face) face->sprite = BounsSprite[1];
    spriteset = true;
  } else if (!setBonusSprite) {
    if (face) face->sprite = BounsSprite[0];
    spriteset = false;
  }
}

// Redraws the header and timed buttons from the current profile. It does more than draw: it may
// start a picture download, open the rating pop-up and advance its stored level, and start the
// gift poll.
void HomeSceneUIHandler::updateUI() {
  if (PlayerBalance) PlayerBalance->text = "$" + core::CommonExtensions::ToMBT(LocalPlayer::Get().balance);
  if (Playerlevel) Playerlevel->text = std::to_string(LocalPlayer::Get().level.get());
  if (PlayerName) PlayerName->text = LocalPlayer::Get().name;
  // Progress is a percentage, so 45 fills 0.45 of the bar, and anything over 100 is held at a full
  // bar.
  if (PlayerLevelProgress) PlayerLevelProgress->fillAmount = std::min(LocalPlayer::Get().levelProgress / 100.f, 1.f);
  // Hides the picture first; ShowPicture then makes it visible again if the signed-out player has
  // an avatar.
  if (!SignedIn() && PlayerImage) PlayerImage->color.a = 0;
  ShowPicture();
  if (watchVideoText)
    watchVideoText->text = "+$" + core::CommonExtensions::ToKMB(platform::PlatformLinks::Get().VideoRewardvalue());
  if (LevelRatingCheck()) platform::HubFx::RatingPopUp();
  CheckAndSetMysteryGift();
  CheckSpinWheelTimeAndSet();
  // updateUI runs many times in a session; the flag keeps those calls from stacking up several
  // poll loops.
  if (SignedIn() && !giftPollRunning_) StartCoroutine(checkedAndsetGiftBling());
}

void HomeSceneUIHandler::ShowPicture() {
  if (!PlayerImage) return;
  const auto avatar = LocalPlayer::Get().AvatarIndex;
  // Used directly for a signed-out player and as the fallback when a download brings nothing. An
  // index outside the sprite list leaves the image untouched. The index is captured by value, so
  // the fallback uses the avatar chosen when the download began.
  auto showAvatar = [this, avatar] {
    if (avatar < 0 || avatar >= static_cast<std::int32_t>(AvtarSprite.size())) return;
    PlayerImage->sprite = AvtarSprite[static_cast<std::size_t>(avatar)];
    PlayerImage->color.a = 1;
  };
  if (!SignedIn()) {
    // An index of -1 means no avatar and hides the image; showAvatar then returns without changing
    // that.
    PlayerImage->color.a = avatar == -1 ? 0.f : 1.f;
    showAvatar();
    return;
  }
  // The hub and the fallback are passed as parameters, not captured. A coroutine copies its
  // parameters into its frame, while the captures of a temporary lambda die with it at the end of
  // this statement, before the download resumes.
  StartCoroutine([](HomeSceneUIHandler* hub, std::function<void()> fallback) -> engine::Routine {
    std::string sprite;
    co_await platform::PlatformLinks::Get().DownloadPicture(LocalPlayer::Get().ProfileUrl, &sprite);
    // An empty name after the wait means no picture was obtained, and the avatar is used instead.
    if (!sprite.empty()) {
      hub->PlayerImage->sprite = sprite;
      hub->PlayerImage->color.a = 1;
      co_return;
    }
    platform::HubFx::Toast("Failed to load profile picture", 2);
    fallback();
  }(this, showAvatar));
}

engine::Routine HomeSceneUIHandler::BackgroundMusic() {
  if (LocalPlayer::Get().isMusicEnabled) platform::HubFx::Music("lobby_sound2");
  else platform::HubFx::Stop("lobby_sound2");
  co_await engine::NextFrame{};
}

void HomeSceneUIHandler::DisableBGSound() { platform::HubFx::Stop("bgmusic"); }

void HomeSceneUIHandler::ThemeShopButton() {
  platform::HubFx::Click();
  SetShown(themeShopPanel, true);
}

void HomeSceneUIHandler::PlaySound() { platform::HubFx::Click(); }

// Refreshes both the button and mysteryAvailable, the flag CollectMysteryGift relies on. The flag
// is set before the button is tested, so it stays right even without a button in the scene.
void HomeSceneUIHandler::CheckAndSetMysteryGift() {
  mysteryAvailable = MysteryGift::Available();
  if (!MystryGiftButton) return;
  if (auto* button = MystryGiftButton->GetComponent<engine::Button>()) button->interactable = mysteryAvailable;
  // Sprite 0 is the available look and 1 the waiting one, the reverse of BounsSprite, where 1 is
  // ready.
  if (auto* face = MystryGiftButton->GetComponent<engine::Image>()) face->sprite = MysteryGiftSprite[mysteryAvailable ? 0 : 1];
}

void HomeSceneUIHandler::CheckSpinWheelTimeAndSet() {
  if (!spinbutton) return;
  // Not due, the button keeps its place in the row, greyed, with the time left as its caption.
  const auto due = LocalPlayer::Get().SpinWheelTime + hours(24);
  // HubBadges tests the same 24 hours with the same strict comparison for the wheel's badge;
  // change both together or badge and button will disagree.
  const bool ready = due < engine::Time::Now();
  if (auto* button = spinbutton->GetComponent<engine::Button>()) button->interactable = ready;
  if (auto* face = spinbutton->GetComponent<engine::Image>()) face->sprite = ready ? spinReadyFace_ : SpinWaitingSprite;
  if (spinCaption_) {
    std::string caption = ready ? spinReadyCaption_ : CountdownText(due, engine::Time::Now());
    // This runs each frame but the caption changes only once a second, so the text is written only
    // when it differs.
    if (spinCaption_->text != caption) spinCaption_->text = std::move(caption);
  }
}

// Asks for received gifts, waits kGiftPollSeconds and repeats while the player is signed in.
// Sign-out is noticed only after the current wait; clearing the flag then lets updateUI start a
// new loop at the next sign-in.
engine::Routine HomeSceneUIHandler::checkedAndsetGiftBling() {
  giftPollRunning_ = true;
  while (SignedIn()) {
    co_await platform::PlatformLinks::Get().GetReceivedGifts(LocalPlayer::Get().GmailID);
    co_await engine::WaitForSeconds{kGiftPollSeconds};
  }
  giftPollRunning_ = false;
}

void HomeSceneUIHandler::showRewardedPopup(std::int64_t amount) {
  platform::HubFx::Toast("You recevied $" + std::to_string(amount) + " chips!", 3);
}

void HomeSceneUIHandler::CollectMysteryGift() {
  // Refuses a collect while the gift is not available, using the flag from the latest refresh.
  if (!mysteryAvailable) return;
  std::int64_t prize = MysteryGift::Collect();
  mysteryAvailable = false;
  platform::HubFx::Toast("Mystery Gift! You won $" + std::to_string(prize), 2.5f);
  // Follows the collect so that the header and gift button are redrawn from the state it left
  // behind; the flag is recomputed here too.
  updateUI();
  platform::PlatformLinks::Get().UpdateUserSeesion();
}

engine::Routine HomeSceneUIHandler::Invite() {
  co_await engine::WaitForSeconds{1};
  core::GameRewards::RewardsTaskVariable.invite += 1;
  updateUI();
  RestartBackgroundMusic();
}

engine::Routine HomeSceneUIHandler::WatchVideo() {
  // The network is probed again because the player may have left the confirming dialog open for a
  // while after OnUIButtonClick checked it. isConnected is read only once the probe has finished.
  co_await platform::PlatformLinks::Get().CheckNetwork();
  if (!core::GameVar::isConnected) {
    platform::HubFx::Toast(platform::HubFx::kOfflineToast, 2);
  } else if (platform::PlatformLinks::Get().checkRewarded()) {
    // The lobby music stops before the video so the two do not play over each other.
    platform::HubFx::Stop("lobby_sound2");
    platform::PlatformLinks::Get().ShowRewardedVideo();
    RestartBackgroundMusic();
  } else {
    platform::HubFx::Toast("Sorry Video Not available.", 2);
    // With nothing loaded, showing asks the network for the next video, so a failed load
    // does not leave the rest of the run without videos.
    platform::PlatformLinks::Get().ShowRewardedVideo();
  }
}

// Handles a click in three stages: find the name in the table, refuse it if it needs a network and
// there is none, then run its branch. A new button needs both a table row and a branch, since a
// name without a row is dropped after the click sound.
void HomeSceneUIHandler::OnUIButtonClick(const std::string& buttonName) {
  platform::HubFx::Click();
  std::string name = buttonName;
  // Names match whatever their case, so SpinWheel finds spinwheel. The unsigned char parameter is
  // required because std::tolower is undefined for negative values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });

  struct Entry {
    const char* name;
    bool needsNetwork;
    const char* event;  // nullptr: no analytics event
  };
  static constexpr Entry kButtons[] = {
      {"invite", true, nullptr},           {"mystrygift", false, "mystryGift_clicked"},
      {"fblogin", true, "fblogin_clicked"}, {"feedback", true, "feedbac_clicked"},
      {"spinwheel", false, "spinWheel_clicked"}, {"back", false, nullptr},
      {"settings", false, "setting_clicked"},   {"stats", false, nullptr},
      {"dailytask", true, "dailyTask_clicked"}, {"bouns", false, "bonus_clicked"},
      {"gift", true, "gift_clicked"},           {"rules", false, "rules_clicked"},
      {"rewards", true, "rewards_clicked"},     {"rank", true, "rank_clicked"},
      {"watchvideo", true, "watchvideo_clicked"},
  };
  auto entry = std::find_if(std::begin(kButtons), std::end(kButtons), [&](const Entry& e) { return name == e.name; });
  if (entry == std::end(kButtons)) return;
  // Refused clicks return before the analytics call, so offline attempts are not logged.
  if (entry->needsNetwork && !platform::PlatformLinks::Get().CheckInternet()) {
    platform::HubFx::Toast(platform::HubFx::kOfflineToast, 2);
    return;
  }
  // Logged before the branch applies its own conditions, so a bonus click counts even when the
  // bonus is not due.
  if (entry->event) core::GameVar::LogAnalyticsEvent(entry->event);

  if (name == "invite") StartCoroutine(Invite());
  else if (name == "mystrygift") CollectMysteryGift();
  else if (name == "fblogin") updateUI();
  else if (name == "feedback") SetShown(Feedbackpanel, true);
  else if (name == "spinwheel" && SpinwheelPanel) SpinwheelPanel->Display();
  else if (name == "back") goBack();
  else if (name == "settings") {
    platform::PlatformLinks::Get().ResetSignInActive();
    if (SettingsPanel) SettingsPanel->Display();
  } else if (name == "stats") SetShown(StatisticsPanel, true);
  else if (name == "dailytask") {
    // The daily tasks and rewards panels replace each other: opening one closes the other, here
    // and in the rewards branch.
    if (DailyTasksPanel) DailyTasksPanel->Display();
    if (RewardsPanel) RewardsPanel->Hide();
  } else if (name == "bouns") {
    // Asks the clock again instead of trusting the button's look, so an early click opens nothing.
    if (BonusDue() && BounsPanel) BounsPanel->Display();
  } else if (name == "gift") {
    if (!SignedIn())
      platform::HubFx::SignInDialog(
          "To use this feature you need to login with Facebook, would you like to login now?", [] {}, [] {});
  } else if (name == "rules" && RulesPanel) RulesPanel->Display();
  else if (name == "rewards") {
    if (RewardsPanel) RewardsPanel->Display();
    if (DailyTasksPanel) DailyTasksPanel->Close();
  } else if (name == "rank") {
    SetShown(leaderBoardPanel, true);
    SetShown(RankPanel, true);
  } else if (name == "watchvideo") {
    platform::HubFx::Dialog("Would you like to watch video and get " +
                                core::CommonExtensions::ToKMB(platform::PlatformLinks::Get().VideoRewardvalue()) +
                                " Chips ?",
                            true, [this] { StartCoroutine(WatchVideo()); }, [] {});
  }
}

// The exit question appears only when CloseTopPanel finds nothing to close.
void HomeSceneUIHandler::goBack() {
  if (CloseTopPanel()) return;
  platform::HubFx::Dialog("Are you sure you want to exit?", false, [] {
    // Saving and the session update come before the quit request, so progress is handed over
    // before the game starts to shut down.
    SaveProfileNow();
    platform::PlatformLinks::Get().UpdateUserSeesion();
    engine::Engine::Get().RequestQuit();
  }, [] {});
}

// Returns true when something on screen took the back key, even if it could not close, and false
// only when nothing was open. The order of the checks is the drawing order, from the ad down to
// the panels.
bool HomeSceneUIHandler::CloseTopPanel() {
  // Every panel the hub opens, the one drawn on top first, with the control that closes it.
  struct Closable {
    const char* panel;
    const char* close;
  };
  // Order matters: a panel nested in another must come before its parent. StatisticsPanel/EditBox
  // precedes StatisticsPanel, so the first press closes the edit box and the next the statistics.
  // A new panel belongs here at its drawing depth, or back will pass over it.
  static constexpr Closable kPanels[] = {
      {"ReplayPanel", "ReplayPanel/Board/back"},
      {"SessionReviewPanel", "SessionReviewPanel/Board/back"},
      {"HistoryPanel", "HistoryPanel/Board/back"},
      {"Feedbackpanel", "Feedbackpanel/Board/back"},
      {"StatisticsPanel/EditBox", "StatisticsPanel/EditBox/Board/close"},
      {"StatisticsPanel", "StatisticsPanel/Board/back"},
      {"FairPlay", "FairPlay/Board/back"},
      {"TournamentChoice", "TournamentChoice/Board/back"},
      {"RankPanel/Panel", "RankPanel/Panel/Board/back"},
      {"leaderBoardPanel", "leaderBoardPanel/Board/back"},
      {"RulesPanel", "RulesPanel/Board/back"},
      {"Loginpop", "Loginpop/Board/back"},
      {"SettingsPanel", "SettingsPanel/Board/back"},
      {"ImagePreviewPanel", "ImagePreviewPanel/Preview/back"},
      {"ThemeShopPanel", "ThemeShopPanel/Board/back"},
      {"SpinwheelPanel", "SpinwheelPanel/SpinWheelCancelButton"},
      {"DailyTask", "DailyTask/Board/back"},
      {"RewardsPanel", "RewardsPanel/Board/back"},
      {"BounsPanel", "BounsPanel/Board/back"},
      {"HomeSceneSingleplayerLobby/LobbyPanel", "HomeSceneSingleplayerLobby/LobbyPanel/Close"},
  };
  // An ad covers the whole game; then a dialog or pop-up sits above every panel and takes the
  // back key as its "no".
  if (auto* ad = platform::HouseAdPanel::Shown()) {
    ad->Back();
    return true;
  }
  if (auto* top = platform::HubFx::TopModal()) {
    // Each kind of modal is dismissed through its own refusal, so whatever it does on a no still
    // happens.
    if (auto* rating = top->GetComponent<RatingPop>()) rating->onNoClick();
    else if (auto* dialog = top->GetComponent<platform::ExitDialog>()) dialog->OnButtonClick("no");
    else engine::GameObject::Destroy(top);  // a timed pop-up: back dismisses it early
    return true;
  }
  for (const Closable& entry : kPanels) {
    auto* panel = engine::GameObject::Require(entry.panel);
    if (!panel || !panel->activeInHierarchy()) continue;
    // A panel that cannot close now (the wheel while it spins) keeps the back key too.
    auto* close = engine::GameObject::Require(entry.close);
    auto* button = close && close->activeInHierarchy() ? close->GetComponent<engine::Button>() : nullptr;
    // Pressing the panel's own control, instead of hiding the panel, runs the same closing steps
    // as a touch.
    if (button) button->Tap();
    return true;
  }
  return false;
}

}  // namespace home
