// The table lobby panel of the hub: the 38 tables with their lock state by the player's level,
// and joining an open table, which loads the table scene for it. A table keeping a round left
// before its end is marked. While the tournament mode is on, the tournament stack's plate shows
// (the tables are the same; the device's kept rounds wait for the mode's end).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameVar.h"
#include "engine/Behaviour.h"

namespace crazy4 {

class HomeSceneSingleplayerLobby : public engine::BehaviourOf<HomeSceneSingleplayerLobby> {
 public:
  bool isActive = false;
  // Set by the layout: one child per table, in table order, each with its picture, a text as
  // its first child and the button picture as its second; and the panel shown and hidden.
  engine::GameObject* RoomContainer = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* stackPlate = nullptr;  // the tournament plate
  std::vector<std::string> TableUnlockSprites;
  std::vector<std::string> TableLockSprites;
  std::array<std::string, 2> PlayBtn;  // the play button, the locked button

  // Player level from which each table opens.
  std::array<std::int32_t, 38> unlockLevels = core::GameVar::TableLockArray;

  const char* TypeName() const override { return "HomeSceneSingleplayerLobby"; }
  void Awake() override { checkAndSetTAblelock(); }

  void Display();
  // Closes the panel, back at the hub: the tournament mode ends there.
  void Hide();
  // Shows every table open or locked by the level, and counts the open ones into the profile.
  void checkAndSetTAblelock();
  // Opens table `roomIndex`, or tells the level it unlocks at.
  void JoinRoom(int roomIndex);
};

}  // namespace crazy4
