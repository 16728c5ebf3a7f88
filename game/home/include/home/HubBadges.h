// The badges of the hub's button row: TASKS, DAILY, SPIN and MYSTERY each show a badge while
// something behind them is ready to collect, checked every frame so a task finished at the
// table or a gift coming due shows the moment the hub is on screen. The two games' buttons show
// "ROUND TO FINISH" while a round of theirs is kept (`core::KeptRounds`), which only a game
// changes, so that is looked at once.
#pragma once

#include <array>

#include "engine/Behaviour.h"

namespace home {

class HubBadges : public engine::BehaviourOf<HubBadges> {
 public:
  enum Badge { Tasks, Daily, Spin, Mystery, kCount };

  const char* TypeName() const override { return "HubBadges"; }
  void Start() override;
  void Update() override;

  // Whether badge `badge` shows now.
  bool Showing(Badge badge) const;

 private:
  std::array<engine::GameObject*, kCount> badges_{};
};

}  // namespace home
