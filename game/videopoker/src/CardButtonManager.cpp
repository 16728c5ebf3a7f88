// A tap on a card slot, passed on as a hold toggle to the controller of the current game.
#include "videopoker/CardButtonManager.h"

#include "videopoker/CurrentGameSetup.h"
#include "videopoker/MachineNames.h"
#include "videopoker/VP_GameModeLoader.h"
#include "videopoker/VideoPokerGame.h"

namespace videopoker {

namespace {
constexpr int kCardTapClip = 4;
}

void CardButtonManager::Awake() {
  auto* manager = engine::GameObject::Require(names::kGameManager);
  if (manager == nullptr) return;
  TakeControllersFrom(*manager);
  gameSelector = manager->GetComponent<CurrentGameSetup>();
}

void CardButtonManager::OnHoldButtonClicked(int cardIndex) {
  if (VP_GameModeLoader::instance != nullptr) VP_GameModeLoader::instance->PlayClip(kCardTapClip);
  VideoPokerGame* controller = gameSelector ? ControllerOf(gameSelector->game) : nullptr;
  if (controller == nullptr || !controller->holdtoggle || controller->step() != MachineStep::Holding) return;
  controller->HoldCard(cardIndex);
}

}  // namespace videopoker
