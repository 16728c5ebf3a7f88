// The table statistics panel: the seven table counters of the profile since their last reset,
// and the reset itself.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Text.h"

namespace crazy4 {

class GameStatsPanel : public engine::BehaviourOf<GameStatsPanel> {
 public:
  // Set by the layout.
  engine::GameObject* StatsPanel = nullptr;
  engine::Text* HandsPlayed = nullptr;
  engine::Text* Playerwins = nullptr;
  engine::Text* Playerpush = nullptr;
  engine::Text* Playerfold = nullptr;
  engine::Text* Playerlose = nullptr;
  engine::Text* QueensUpPlayed = nullptr;
  engine::Text* QueensUpWon = nullptr;

  const char* TypeName() const override { return "GameStatsPanel"; }
  void Awake() override { DisplayStatistics(); }
  // While shown, the texts follow the counters: a round may settle under the panel.
  void Update() override;

  void Display();
  void Hide();
  void DisplayStatistics();
  // Asks before zeroing the seven counters; the profile is saved whatever the answer.
  void ResetStatistics();
};

}  // namespace crazy4
