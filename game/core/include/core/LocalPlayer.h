// The player's whole persistent state on this device: balance, level and progress, server and
// account identity, settings switches, hub timers, play counters and the reward records' JSON.
// One static profile, kept field by field under fixed keys of the preference store
// (engine::PlayerPrefs). LoadLocalPlayer fills it at boot; a change is durable only after
// SaveLocalPlayer. A stored value that does not parse takes its default with a warning, so a
// damaged profile never stops the boot.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/ProfileValues.h"
#include "engine/Clock.h"

namespace core {

class LocalPlayer {
 public:
  LocalPlayer() = delete;

  // Fills every field from the store; absent or unreadable keys take their defaults. On the
  // first run it imports the old preference file once and saves the profile.
  static void LoadLocalPlayer();
  // Writes every field and flushes the store; does nothing before the first load of this run.
  static void SaveLocalPlayer();
  // Imports "BALANCE" and "currentlevel" from <root><packageName>/shared_prefs/<xmlDataName>.xml.
  // A missing file is no error; an unreadable or malformed one is logged and skipped.
  static void ReadAndroidSharedPreferences(std::string_view packageName, std::string_view xmlDataName);
  // Full progress (100 or more) levels up first; then the progress becomes `chipIndex`.
  static void AppendProgress(std::int32_t chipIndex, const std::function<void()>& OnLevelUp);
  // A full level bar (100 or more), as the machines fill it, completes the level: the level
  // rises by one and the next level starts from nothing (bar, hand counts and percentages of
  // the machines' bands). Answers whether the level rose; a bar below 100 is left as it is.
  static bool CompleteFullLevel();

  // Root folder of the old preference file, "/data/data/" by default (a setting of the app).
  static void SetLegacyPrefsRoot(std::filesystem::path root);
  static const std::filesystem::path& LegacyPrefsRoot();
  // Called by a load that finds notifications off, to cancel what is scheduled or shown.
  static void SetOnNotificationsOff(std::function<void()> action);
  // Back to the state before any load (every field at its language default).
  static void ResetToUnloaded();

  static constexpr const char* kLegacyPackage = "com.vellinor.videopoker";
  static constexpr const char* kLegacyPrefsName = "pref";

  // --- persisted fields, in the order SaveLocalPlayer writes them ---
  static inline SavingInt SelectedTheme{3};
  static inline SavingInt CountOfplayedGamesHand1, CountOfplayedGamesHand2, CountOfplayedGamesHand3;
  static inline SavingInt Percentage1, Percentage2, Percentage3;
  static inline SavingInt TotalPercentage;
  static inline std::string name;
  static inline std::string emailID;
  static inline std::string serverID;  // empty: not registered with the game server
  static inline engine::WallTime lastBounsTime{};
  static inline std::string GmailID;
  static inline BoolText isLoggedIn{""};  // stored under "_fbLoginState"
  static inline NonNegative<std::int64_t> level;
  static inline NonNegative<std::int64_t> balance;
  static inline NonNegative<std::int64_t> TournmentWinAmount;    // written, never read at load
  static inline NonNegative<std::int64_t> TournmentStatBalance;  // written, never read at load
  static inline NonNegative<float> levelProgress;
  static inline engine::WallTime MystryTime{};
  static inline bool PlayerFBonServer = false;
  static inline std::int64_t TotalBetAmount = 0;
  static inline bool isSoundEnabled = false;
  static inline bool _firstTime = false;  // every save writes "False"
  static inline bool isNotificationsEnabled = false;
  static inline bool isfirsttimecouchcase = false;
  static inline bool mystrycreated = false;
  static inline bool MystryOnSceneload = false;
  static inline std::int32_t Languageindex = 0;
  static inline bool isMusicEnabled = false;
  static inline bool WillNotRateApp = false;
  static inline std::int64_t Dailybetamount = 0;
  static inline std::int64_t Dailywinamount = 0;
  static inline bool Dailybetspotvalue = false;
  static inline bool Dailyunlocktask = false;
  static inline std::int32_t DailyAskGiftCount = 0;
  static inline std::int32_t DailySendGiftCount = 0;
  static inline bool DailyRoundtask = false;
  static inline bool Task1Completed = false, Task2Completed = false, Task3Completed = false, Task4Completed = false;
  static inline engine::WallTime DailyTasktime{};
  static inline std::int32_t Activetask1 = 0, Activetask2 = 0, Activetask3 = 0, Activetask4 = 0;
  static inline bool CollectedTask1 = false, CollectedTask2 = false, CollectedTask3 = false, CollectedTask4 = false;
  static inline bool PreviousTask4Complete = false;
  static inline std::int32_t PreviousTask4Number = 0;
  static inline std::int64_t DailyTaskReward1Value = 0, DailyTaskReward2Value = 0, DailyTaskReward3Value = 0,
                             DailyTaskReward4Value = 0;
  static inline std::string DailTask1, DailTask2, DailTask3, DailTask4;
  static inline std::string PlayerStats;  // PlayerStatistics as JSON
  static inline engine::WallTime SpinWheelTime{};
  static inline std::int64_t GamePlayedOffline = 0;
  static inline std::int64_t GamePlayedOfflineLocal = 0;
  static inline std::int64_t WinsCount = 0;
  static inline std::int64_t WinsCountLocal = 0;
  static inline std::int64_t DDNQCount = 0;
  static inline std::int64_t FoldCount = 0;
  static inline std::int64_t FoldLocalCount = 0;
  static inline std::int64_t BonusPlayCount = 0;
  static inline std::int64_t BonusCount = 0;  // bonuses already counted by the bonus task's ladder
  static inline std::int64_t BonusPlayLocalCount = 0;
  static inline std::int64_t BonusFoldCount = 0;
  static inline std::int64_t BonusFoldLocalCount = 0;
  static inline std::int64_t LoseCount = 0;
  static inline std::int64_t LoseCountLocal = 0;
  static inline std::int64_t TableSPUnlockNO = 0;
  static inline bool FirstFlush = false, FirstStraightFlush = false, FirstStraight = false, FirstThreeKind = false;
  static inline std::int64_t MysteryCount = 0;  // mystery boxes already counted by the task's ladder
  static inline std::int64_t PushCountLocal = 0;
  static inline std::string RewardData;         // RewardData as JSON
  static inline std::string RewardDataStatus;   // RewardStatus as JSON
  static inline std::string RewardDataPevious;  // RewardPreviousTask as JSON
  static inline std::int32_t _rewardcompletedno = 0;
  static inline std::int32_t AvatarIndex = 0;  // -1 default picture, -2 account photo
  static inline bool ReviewCheck = false;
  static inline std::string ProfileUrl;
  static inline std::int32_t ReviewValue = 6;

  // --- read at load, never written ---
  static inline std::int64_t LoginCount = 0;

  // --- not persisted ---
  static inline bool isInitialized = false;
  static inline const std::int32_t _defaultTheme = 3;
  static inline std::int32_t _lastwin = 0;  // table rounds the dealer has won in a row
};

}  // namespace core
