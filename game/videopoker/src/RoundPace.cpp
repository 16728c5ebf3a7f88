// Deal, draw and Draw Blue at the round speed, the clock sped up only while cards move.
#include "videopoker/RoundPace.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "videopoker/CurrentGameSetup.h"
#include "videopoker/GameControllers.h"
#include "videopoker/MachineNames.h"
#include "videopoker/RoundSpeed.h"
#include "videopoker/VideoPokerGame.h"

namespace videopoker {

namespace {

// Asks the current game's controller for its step. If the manager, setup or controller is missing,
// nothing counts as moving, and Update then puts the clock back.
bool CardsMoving() {
  engine::GameObject* manager = engine::GameObject::Find(names::kGameManager);
  if (manager == nullptr) return false;
  const auto* setup = manager->GetComponent<CurrentGameSetup>();
  if (setup == nullptr) return false;
  GameControllers controllers;
  controllers.TakeControllersFrom(*manager);
  const VideoPokerGame* controller = controllers.ControllerOf(setup->game);
  if (controller == nullptr) return false;
  const MachineStep step = controller->step();
  return step == MachineStep::Dealing || step == MachineStep::Drawing || step == MachineStep::BlueDrawing;
}

}  // namespace

void RoundPace::Update() {
  const bool moving = CardsMoving();
  // The scale is set once, when the cards start to move; a speed chosen during the move takes
  // effect at the next one.
  if (moving && !fast) {
    engine::Time::SetTimeScale(RoundSpeedSetting::TimeScale(RoundSpeedSetting::Get()));
    fast = true;
  } else if (!moving) {
    Release();
  }
}

void RoundPace::Release() {
  // Only a clock this class sped up is put back to 1, so idle frames leave the time scale alone.
  if (!fast) return;
  engine::Time::SetTimeScale(1);
  fast = false;
}

}  // namespace videopoker
