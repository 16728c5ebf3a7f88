// Boot sequence: Awake claims the instance and survives loads; Start configures the engine and
// runs InitializeGame, whose first step runs at once.
#include "core/GeneralManager.h"

#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "core/PlayerRegistration.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace core {

// Brings the player from launch to the home scene. InitializeGame loads the profile before the
// rewards, because the reward records are parsed from its text, then settles the server account
// and starts the timed scene load. The profile is saved again when the application quits.
void GeneralManager::Awake() {
  instance = this;
  engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void GeneralManager::Start() {
  engine::Engine::Get().application().targetFrameRate = 60;
  engine::Log::SetDebugEnabled(false);
  StartCoroutine(InitializeGame());
  // Set after the coroutine has begun, so LogString calls made during its first step still see the
  // earlier switch.
  GameVar::IsLogActive = IsLogEnabled;
}

void GeneralManager::OnApplicationQuit() { LocalPlayer::Get().SaveLocalPlayer(); }

void GeneralManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

engine::Routine GeneralManager::InitializeGame() {
  LocalPlayer::Get().LoadLocalPlayer();
  if (gameReward) gameReward->GetRewardData();
  co_await engine::NextFrame{};

  // A player without a server id is registered before the home scene is scheduled; for a known one
  // the unsent sync is started without waiting.
  if (LocalPlayer::Get().serverID.empty()) co_await PlayerRegistration::Current().RigsterUser();
  else PlayerRegistration::Current().SendUnsentSync();

  StartCoroutine(LoadSceneWithDely(loadingTime));
}

engine::Routine GeneralManager::LoadSceneWithDely(float delay) {
  co_await engine::WaitForSecondsRealtime{delay};
  engine::Engine::Get().scenes().LoadSceneAsync(kHomeScene);
}

}  // namespace core
