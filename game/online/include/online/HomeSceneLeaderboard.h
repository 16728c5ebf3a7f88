// The leaderboard screen opened by the hub's "rank" button: the weekly ranking as rows and the
// player's own row. Showing the screen asks the server; hiding it clears the rows.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Text.h"
#include "records/DashboardHeader.h"

namespace online {

class HomeSceneLeaderboard : public engine::BehaviourOf<HomeSceneLeaderboard> {
 public:
  static constexpr const char* kEmptyLine = "No one is on this week's board yet";

  bool isActive = false;
  engine::GameObject* rowTemplate = nullptr;  // child 0 holds: 2 name, 4 level, 5 balance, 6 rank
  engine::GameObject* content = nullptr;
  engine::GameObject* ownRow = nullptr;     // 1 name, 2 level, 3 balance, 4 rank
  engine::GameObject* emptyLine = nullptr;  // shown while the list has no row

  const char* TypeName() const override { return "HomeSceneLeaderboard"; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Hide();
  void PopulateScrollView(const DashboardHeader& result);

 private:
  // The player's own row from the profile, unranked until the server answers.
  void ShowOwnRowUnranked();
  void SetOwnRow(const std::string& rank, const std::string& name, const std::string& level,
                 const std::string& balance);
};

}  // namespace online
