// The machine scene's record of the game in progress: which machine, the stake per hand and its
// multiplier, the balance shown on the machine, and the last total bet and total win, each with
// a change event the screen listens to. It takes the stake at every deal, keeps the stake within
// the table's limits, drives the level progress and stores the machine in the profile. In the
// tournament mode the balance shown is the tournament stack, and nothing goes into the profile.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "videopoker/ChangeEvent.h"
#include "videopoker/GameControllers.h"
#include "videopoker/GameType.h"

namespace videopoker {

class LevelUpSystem;
class VideoPokerGame;

class CurrentGameSetup : public engine::BehaviourOf<CurrentGameSetup> {
 public:
  static constexpr const char* kSelectedGameKey = "SelectedGame";
  static constexpr const char* kMaxBetToast = "Max bet reached at the table. Change table to bet more.";

  const char* TypeName() const override { return "CurrentGameSetup"; }

  GameType game = GameType::DeuceWild;
  std::int64_t betAmount = 0;
  std::int32_t betMultiplier = 1;
  std::int64_t maxBetAmount = 0;
  std::int64_t increment = 0;
  engine::GameObject* canvas = nullptr;  // parent of this component's toasts
  LevelUpSystem* levelUpSystem = nullptr;

  ChangeEvent TotalWinAmountChanged, BalanceAmountChanged, TotalBetAmountChanged;

  std::int64_t TotalWinAmount() const { return totalWinAmount; }
  // A negative value stores 0 without an event.
  void SetTotalWinAmount(std::int64_t value);
  std::int64_t BalanceAmount() const { return balanceAmount; }
  void SetBalanceAmount(std::int64_t value);
  std::int64_t TotalBetAmount() const { return totalBetAmount; }
  void SetTotalBetAmount(std::int64_t value);
  std::int64_t MaxBetAmount() const { return maxBetAmount; }

  // The step of the stake controls for a table stake, which is also the minimum; 0 for a stake
  // that is no table.
  static std::int64_t IncrementForTable(std::int64_t tableStake);

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Takes the stake of a deal from the balance and counts it in the statistics; the stake.
  std::int64_t TotalBetCalculation();
  void IncreaseBetValueCalculation();
  void DecreaseBetValueCalculation();
  // Toggles between the table maximum and the minimum.
  void MaxBetCalculation();
  // 1, 2, 3, 4, 5, then 1 again.
  void BetMultiplierLevelCalculation();
  // Counts one hand toward the level (levelling up first when the last hand completed it); the
  // new total percentage, 0..100.
  std::int32_t CalculateLevelPercentage();
  // After t seconds, an interstitial ad when the ad pacing allows one and no round is in
  // progress then.
  void ShowAdWithDelay(float t);

  // Stores the machine's balance and the play statistics in the profile and saves it, with the
  // round in progress kept beside it: whatever way the player goes (Back, quitting, or a pause
  // the game never comes back from), the round is taken up when this machine is next opened.
  void SaveMachine();
  // Back and quitting: stores the machine; a round in progress stays kept.
  void LeaveMachine();

 private:
  VideoPokerGame* CurrentRound() const;
  // Plays this machine's kept round again, at its own stake, for the player to finish.
  void TakeUpKeptRound();
  // The tournament round the server left open on this machine, shown for the player to finish.
  engine::Routine TakeUpOpenTournamentRound();
  void Toast(const std::string& message, float duration) const;
  engine::Routine AdAfter(float t);

  std::int64_t totalBetAmount = 0;
  std::int64_t totalWinAmount = 0;
  std::int64_t balanceAmount = 0;
  GameControllers controllers;
};

}  // namespace videopoker
