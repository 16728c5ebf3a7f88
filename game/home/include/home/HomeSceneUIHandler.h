// The hub controller: the header (name, level, level bar, picture, balance), the timed-bonus
// button with its countdown, the mystery gift and spin wheel buttons, the watch-video offer,
// the rating prompts, the back key and the row of buttons that open the hub's panels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace core {
enum class HubEvent;
}

namespace home {

class HomeSceneBouns;
class HomeSceneDailyTasks;
class HomeSceneRewards;
class HomeSceneSettings;
class HomeSceneRules;
class SpinWheelAnimation;

class HomeSceneUIHandler : public engine::BehaviourOf<HomeSceneUIHandler> {
 public:
  static inline HomeSceneUIHandler* Instance = nullptr;

  // Scene references, found by name when the hub is created.
  engine::GameObject* ToastPanel = nullptr;
  engine::GameObject* loadingscreen = nullptr;
  engine::GameObject* themeShopPanel = nullptr;
  engine::GameObject* gmailLoginReward = nullptr;
  engine::GameObject* leaderBoardPanel = nullptr;
  engine::GameObject* Feedbackpanel = nullptr;
  engine::GameObject* RankPanel = nullptr;
  engine::GameObject* StatisticsPanel = nullptr;
  engine::GameObject* DailyTask = nullptr;
  engine::GameObject* spinbutton = nullptr;
  engine::GameObject* MystryGiftButton = nullptr;
  HomeSceneBouns* BounsPanel = nullptr;
  HomeSceneSettings* SettingsPanel = nullptr;
  HomeSceneRules* RulesPanel = nullptr;
  SpinWheelAnimation* SpinwheelPanel = nullptr;
  HomeSceneRewards* RewardsPanel = nullptr;
  HomeSceneDailyTasks* DailyTasksPanel = nullptr;
  engine::Text* PlayerName = nullptr;
  engine::Text* Playerlevel = nullptr;
  engine::Text* PlayerBalance = nullptr;
  engine::Text* bounstext = nullptr;
  engine::Text* watchVideoText = nullptr;
  engine::Image* PlayerImage = nullptr;
  engine::Image* PlayerLevelProgress = nullptr;

  bool setBonusSprite = false;
  bool spriteset = false;
  bool mysteryAvailable = false;
  std::vector<std::string> AvtarSprite{"avatar/0", "avatar/1", "avatar/2", "avatar/3", "avatar/4"};
  std::array<std::string, 2> BounsSprite{"button/purple", "button/gold"};        // 0 waiting, 1 available
  std::array<std::string, 2> MysteryGiftSprite{"button/gold", "button/grey"};    // 0 available, 1 waiting
  std::string SpinWaitingSprite = "button/grey";                                 // the wheel's button when not due
  float bounsHoursOffset = 2;

  static constexpr const char* kRatingLevelKey = "Ratinglvl";

  const char* TypeName() const override { return "HomeSceneUIHandler"; }
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void updateUI();
  void OnUIButtonClick(const std::string& name);
  // The back key: closes the panel on top, as its own close control does; only on the bare hub
  // does it ask whether to exit.
  void goBack();
  void showRewardedPopup(std::int64_t amount);
  void DisableBGSound();
  void ThemeShopButton();
  void PlaySound();
  void CheckAndSetMysteryGift();
  // The spin button: tappable when a day has passed since the last spin; until then greyed,
  // in its place, counting down.
  void CheckSpinWheelTimeAndSet();
  engine::Routine checkedAndsetGiftBling();
  // Plays or stops the hub's music by the music switch.
  engine::Routine BackgroundMusic();
  void RestartBackgroundMusic() { StartCoroutine(BackgroundMusic()); }
  // The timed bonus can be collected now.
  bool BonusDue() const;

  // Whether the level-based rating prompt shows now; moves "Ratinglvl" on when it does.
  static bool LevelRatingCheck();
  // "hh:mm:ss" left until `due`, or a single space once `due` lies before `now`.
  static std::string CountdownText(engine::WallTime due, engine::WallTime now);

 private:
  // Shows what the online side reported (see core/HubEvents.h).
  void OnHubEvent(core::HubEvent event);
  void RatingAtStart();
  void PayPrizesLeftWaiting();
  // Closes the open panel drawn on top; false when no panel is open.
  bool CloseTopPanel();
  void UpdateBonusCountdown();
  void ShowPicture();
  void CollectMysteryGift();
  engine::Routine Cover();
  engine::Routine Invite();
  engine::Routine WatchVideo();
  bool giftPollRunning_ = false;
  // The spin button as the scene made it, for when a spin is due.
  std::string spinReadyFace_;
  std::string spinReadyCaption_;
  engine::Text* spinCaption_ = nullptr;
};

}  // namespace home
