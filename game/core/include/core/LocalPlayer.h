// The player's whole persistent state on this device: balance, level and progress, server and
// account identity, settings switches, hub timers, play counters and the reward records (kept
// as JSON texts).
// One object per profile, kept field by field under fixed keys of the preference store
// (engine::PlayerPrefs); the game plays on the live one, LocalPlayer::Get(). LoadLocalPlayer
// fills it at boot; a change is durable only after SaveLocalPlayer. A stored value that does not
// parse takes its default with a warning, so a damaged profile never stops the boot.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/ProfileValues.h"
#include "core/RewardRecords.h"
#include "engine/Clock.h"

namespace core {

class LocalPlayer {
 public:
  // A profile before any load: every field at its initial value below.
  LocalPlayer() = default;
  // A copy holds the same values; its saving cells save the copy, not the original.
  LocalPlayer(const LocalPlayer& other) : LocalPlayer() { *this = other; }
  LocalPlayer& operator=(const LocalPlayer&) = default;

  // The live profile, the one the game plays on.
  static LocalPlayer& Get();

  // Fills every field from the store; absent or unreadable keys take their defaults. On the
  // first run it imports the old preference file once and saves the profile.
  void LoadLocalPlayer();
  // Writes every field and flushes the store; does nothing before this profile is first loaded.
  void SaveLocalPlayer();
  // Imports "BALANCE" and "currentlevel" from <root><packageName>/shared_prefs/<xmlDataName>.xml.
  // A missing file is no error; an unreadable or malformed one is logged and skipped.
  void ReadAndroidSharedPreferences(std::string_view packageName, std::string_view xmlDataName);
  // Full progress (100 or more) levels up first; then the progress becomes `chipIndex`.
  void AppendProgress(std::int32_t chipIndex, const std::function<void()>& OnLevelUp);
  // A full level bar (100 or more), as the machines fill it, completes the level: the level
  // rises by one and the next level starts from nothing (bar, hand counts and percentages of
  // the machines' bands). Answers whether the level rose; a bar below 100 is left as it is.
  bool CompleteFullLevel();
  // The level rises by one and the machines' bands start over: hand counts and percentages zero.
  void EnterNextLevel();
  // The machines' band hand counts and percentages toward the next level, all zero.
  void ResetLevelCounts();

  // Root folder of the old preference file, "/data/data/" by default (a setting of the app,
  // shared by every profile).
  static void SetLegacyPrefsRoot(std::filesystem::path root);
  static const std::filesystem::path& LegacyPrefsRoot();
  // Called by a load that finds notifications off, to cancel what is scheduled or shown; shared
  // by every profile.
  static void SetOnNotificationsOff(std::function<void()> action);
  // The live profile starts afresh, as before any load.
  static void ResetToUnloaded();

  static constexpr const char* kLegacyPackage = "com.vellinor.videopoker";
  static constexpr const char* kLegacyPrefsName = "pref";

  // --- persisted fields, in the order SaveLocalPlayer writes them ---
  SavingInt SelectedTheme{*this, _defaultTheme};
  SavingInt CountOfplayedGamesHand1{*this}, CountOfplayedGamesHand2{*this}, CountOfplayedGamesHand3{*this};
  SavingInt Percentage1{*this}, Percentage2{*this}, Percentage3{*this};
  SavingInt TotalPercentage{*this};
  std::string name;
  std::string emailID;
  std::string serverID;  // empty: not registered with the game server
  engine::WallTime lastBounsTime{};
  std::string GmailID;
  BoolText isLoggedIn{""};  // stored under "_fbLoginState"
  NonNegative<std::int64_t> level;
  NonNegative<std::int64_t> balance;
  NonNegative<std::int64_t> TournmentWinAmount;    // written, never read at load
  NonNegative<std::int64_t> TournmentStatBalance;  // written, never read at load
  NonNegative<float> levelProgress;
  engine::WallTime MystryTime{};
  bool PlayerFBonServer = false;
  std::int64_t TotalBetAmount = 0;
  bool isSoundEnabled = false;
  bool _firstTime = false;  // every save writes "False"
  bool isNotificationsEnabled = false;
  bool isfirsttimecouchcase = false;
  bool mystrycreated = false;
  bool MystryOnSceneload = false;
  std::int32_t Languageindex = 0;
  bool isMusicEnabled = false;
  bool WillNotRateApp = false;
  std::int64_t Dailybetamount = 0;
  std::int64_t Dailywinamount = 0;
  bool Dailybetspotvalue = false;
  bool Dailyunlocktask = false;
  std::int32_t DailyAskGiftCount = 0;
  std::int32_t DailySendGiftCount = 0;
  bool DailyRoundtask = false;
  bool Task1Completed = false, Task2Completed = false, Task3Completed = false, Task4Completed = false;
  engine::WallTime DailyTasktime{};
  std::int32_t Activetask1 = 0, Activetask2 = 0, Activetask3 = 0, Activetask4 = 0;
  bool CollectedTask1 = false, CollectedTask2 = false, CollectedTask3 = false, CollectedTask4 = false;
  bool PreviousTask4Complete = false;
  std::int32_t PreviousTask4Number = 0;
  std::int64_t DailyTaskReward1Value = 0, DailyTaskReward2Value = 0, DailyTaskReward3Value = 0,
               DailyTaskReward4Value = 0;
  std::string DailTask1, DailTask2, DailTask3, DailTask4;
  std::string PlayerStats;  // PlayerStatistics as JSON
  engine::WallTime SpinWheelTime{};
  std::int64_t GamePlayedOffline = 0;
  std::int64_t GamePlayedOfflineLocal = 0;
  std::int64_t WinsCount = 0;
  std::int64_t WinsCountLocal = 0;
  std::int64_t DDNQCount = 0;
  std::int64_t FoldCount = 0;
  std::int64_t FoldLocalCount = 0;
  std::int64_t BonusPlayCount = 0;
  std::int64_t BonusCount = 0;  // bonuses already counted by the bonus task's ladder
  std::int64_t BonusPlayLocalCount = 0;
  std::int64_t BonusFoldCount = 0;
  std::int64_t BonusFoldLocalCount = 0;
  std::int64_t LoseCount = 0;
  std::int64_t LoseCountLocal = 0;
  std::int64_t TableSPUnlockNO = 0;
  bool FirstFlush = false, FirstStraightFlush = false, FirstStraight = false, FirstThreeKind = false;
  std::int64_t MysteryCount = 0;  // mystery boxes already counted by the task's ladder
  std::int64_t PushCountLocal = 0;
  std::string RewardData;         // RewardData as JSON
  std::string RewardDataStatus;   // RewardStatus as JSON
  std::string RewardDataPevious;  // RewardPreviousTask as JSON
  std::int32_t _rewardcompletedno = 0;
  std::int32_t AvatarIndex = 0;  // -1 default picture, -2 account photo
  bool ReviewCheck = false;
  std::string ProfileUrl;
  std::int32_t ReviewValue = 6;

  // --- read at load, never written ---
  std::int64_t LoginCount = 0;

  // --- not persisted ---
  bool isInitialized = false;
  // The reward records, read from their JSON texts above by GameRewards::GetRewardData and
  // written back by SaveRewardData; GameRewards names the live profile's ones.
  struct RewardRecords {
    core::RewardData RewardsTaskVariable;  // qualified: the field RewardData above hides the type
    core::RewardStatus RewardStatusEnum;
    core::RewardPreviousTask Rewardprevious;
    core::PlayerStatistics playerStats;
  };
  RewardRecords rewardRecords;
  static constexpr std::int32_t _defaultTheme = 3;
  std::int32_t _lastwin = 0;  // table rounds the dealer has won in a row
};

}  // namespace core
