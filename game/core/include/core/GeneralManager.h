// The boot object of the first scene: sets the frame rate and logging, loads the profile and
// the reward records, registers a new player with the game server, waits the loading time in
// real seconds and then loads the hub. It survives every scene change and saves the profile
// when the application quits.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace core {

class GameRewards;

class GeneralManager : public engine::BehaviourOf<GeneralManager> {
 public:
  static constexpr const char* kHomeScene = "HomeScene";

  static inline GeneralManager* instance = nullptr;

  // Set by the layout.
  GameRewards* gameReward = nullptr;  // the task holder whose records the boot loads
  bool IsLogEnabled = false;          // copied into GameVar::IsLogActive at start
  float loadingTime = 3;              // real seconds between the boot work and the hub

  const char* TypeName() const override { return "GeneralManager"; }
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // Loads the profile and records, registers when no server id is stored, then starts the
  // wait for the hub.
  engine::Routine InitializeGame();
  // Waits `delay` seconds of real time (whatever the time scale), then loads the hub
  // asynchronously.
  engine::Routine LoadSceneWithDely(float delay);
};

}  // namespace core
