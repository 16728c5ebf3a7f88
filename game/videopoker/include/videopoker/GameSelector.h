// A plain pair of selectors writing the game and the stake preferences. The machine takes its
// stake from the mode loader, so they open a machine only where a loader with a chosen table
// exists.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "videopoker/GameType.h"

namespace videopoker {

class GameSelector : public engine::BehaviourOf<GameSelector> {
 public:
  const char* TypeName() const override { return "GameSelector"; }

  GameType selectGame = GameType::DeuceWild;
  engine::GameObject* tableSelectionScreen = nullptr;

  void DeuceWildSelection();
  void JacksOrBetterSelection();
  void ThreeWaysActionSelection();
  void DoubleDoubleBonusSelection();
  // Writes "SelectedGame" and shows the table selection screen.
  void SelectGame(std::int32_t gameTypeIndex);
};

class TableSelector : public engine::BehaviourOf<TableSelector> {
 public:
  static constexpr const char* kScreenName = "Table selection screen";
  static constexpr float kLoadDelay = 1.f;

  const char* TypeName() const override { return "TableSelector"; }

  engine::GameObject* tableSelectionScreen = nullptr;

  // Finds and hides the table selection screen.
  void Awake() override;
  // Writes "BetAmount" and loads the machine after a second.
  void SetMinBetAmount(std::int32_t amount);

 private:
  engine::Routine LoadMachine();
};

}  // namespace videopoker
