// The choice of machine and table. The loader records the game in the preference store, offers
// the tables the balance allows, loads the machine scene and then stays alive in it: the machine
// takes its stake from `table` and plays its numbered clips and shows its dialogs and toasts
// through `instance`. It is destroyed when the player leaves the machine. In the tournament mode
// it shows the tournament stack instead of the balance, offers the tables the stack allows and
// leaves the device's kept rounds for later.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/Text.h"
#include "videopoker/GameType.h"
#include "videopoker/MachineStakes.h"
#include "videopoker/ObjectRef.h"

namespace videopoker {

class VP_GameModeLoader : public engine::BehaviourOf<VP_GameModeLoader> {
 public:
  static constexpr const char* kBetAmountKey = "BetAmount";
  static constexpr const char* kMachineScene = "VP_GameScene1";
  static constexpr const char* kHomeScene = "HomeScene";
  // The tables whose lock follows the balance, by their stake, at positions 2..7 of the list.
  static constexpr const auto& kTableStakes = kMachineTableStakes;
  static constexpr std::size_t kFirstTablePosition = 2;

  // The live loader: the most recently created one.
  static inline VP_GameModeLoader* instance = nullptr;

  const char* TypeName() const override { return "VP_GameModeLoader"; }

  // Scene references (the choice scene's objects go when the machine loads, hence ObjectRef).
  engine::GameObject* Controller = nullptr;
  ObjectRef SelectPanel;
  ObjectRef SelectedGameMode;  // the panel's heading label
  ObjectRef Balance;           // the balance label
  ObjectRef tournamentStack;   // the tournament stack's plate over the balance, with its "Amount"
  ObjectRef loadingScreen;
  ObjectRef tableList;         // entries: child 0 the choice, child 1 the lock mark
  engine::GameObject* PopDialog = nullptr;  // template: "Text", "YES Button", "NO Button", "OK Button"
  engine::GameObject* Toast = nullptr;      // template: child 0 holds the text
  std::vector<std::string> Sounds;          // clip names, by clip number
  std::vector<engine::AudioSource*> sourceList;

  std::int32_t table = 0;
  std::int32_t maxlimit = 0;
  std::int64_t balance = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // A game choice ("DeuceWild", "JacksOrBetter", "ThreeWayAction", "DoubleDoubleBonus") or "back".
  void OnModeSelect(const std::string& modename);
  // A table choice by its stake; -1 closes the panel.
  void SelectLimitPanel(std::int32_t limit);
  // A locked table: tells how much balance is missing.
  void BalaceChecker(const std::string& tableAmount);
  void PlayClip(int clipIndex);
  void ShowDialog(const std::string& message, std::function<void()> onYesClicked, std::function<void()> onNoClicked);
  void ShowDialogOkay(const std::string& message, std::function<void()> onOkClicked);
  void ShowToast(const std::string& message, engine::GameObject* transform, float duration);
  void DestoryGameController();

  // The game number of a mode name, -1 for a name that is no game.
  static std::int32_t GameNumberOf(const std::string& modename);
  // The next loader to start opens `game` at the table of stake `table` at once (a tournament
  // round left open there).
  static void ChooseOnStart(GameType game, std::int32_t table);
  // What the tables are open to: the tournament stack in the tournament mode, else the balance.
  static std::int64_t PlayableAmount();

 private:
  void ShowBalance();
  struct Choice {
    GameType game;
    std::int32_t table;
  };
  static inline std::optional<Choice> choiceOnStart;
  void ApplyTableLocks();
  engine::Routine LoadMachineAfterDelay();
  engine::GameObject* MakeDialog(const std::string& message);
  void WireAnswer(engine::GameObject& dialog, const char* button, std::function<void()> action);
};

}  // namespace videopoker
