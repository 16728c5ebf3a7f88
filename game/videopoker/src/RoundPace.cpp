// Deal, draw and Draw Blue at the round speed, the clock sped up only while cards move, and
// at the instant speed once the player presses anything meanwhile.
#include "videopoker/RoundPace.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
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
  const bool hurry = moving && wasMoving && !hurried && engine::Input::AnyPressDown();
  wasMoving = moving;
  if (!moving) return Release();
  if (fast && !hurry) return;
  hurried = hurried || hurry;
  engine::Time::SetTimeScale(RoundSpeedSetting::TimeScale(hurried ? RoundSpeed::Instant : RoundSpeedSetting::Get()));
  fast = true;
}

void RoundPace::Release() {
  hurried = false;
  if (!fast) return;
  engine::Time::SetTimeScale(1);
  fast = false;
}

}  // namespace videopoker
