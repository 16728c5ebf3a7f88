#include "videopoker/CardButtonManager.h"

#include "videopoker/CurrentGameSetup.h"
#include "videopoker/DeuceWildGame.h"
#include "videopoker/DoubleDoubleBonusGame.h"
#include "videopoker/JacksOrBetterGame.h"
#include "videopoker/MachineNames.h"
#include "videopoker/ThreeWayActionGame.h"
#include "videopoker/VP_GameModeLoader.h"

namespace videopoker {

namespace {
constexpr int kCardTapClip = 4;
}

void CardButtonManager::Awake() {
  auto* manager = engine::GameObject::Find(names::kGameManager);
  if (manager == nullptr) return;
  deuceWildGame = manager->GetComponent<DeuceWildGame>();
  jacksOrBetterGame = manager->GetComponent<JacksOrBetterGame>();
  doubleDoubleBonusGame = manager->GetComponent<DoubleDoubleBonusGame>();
  threeWayActionGame = manager->GetComponent<ThreeWayActionGame>();
  gameSelector = manager->GetComponent<CurrentGameSetup>();
}

VideoPokerGame* CardButtonManager::Current() const {
  if (gameSelector == nullptr) return nullptr;
  switch (gameSelector->game) {
    case GameType::DeuceWild:
      return deuceWildGame;
    case GameType::JacksOrBetter:
      return jacksOrBetterGame;
    case GameType::ThreeWaysAction:
      return threeWayActionGame;
    case GameType::DoubleDoubleBonus:
      return doubleDoubleBonusGame;
  }
  return nullptr;
}

void CardButtonManager::OnHoldButtonClicked(int cardIndex) {
  if (VP_GameModeLoader::instance != nullptr) VP_GameModeLoader::instance->PlayClip(kCardTapClip);
  VideoPokerGame* controller = Current();
  if (controller == nullptr || !controller->holdtoggle || controller->step() != MachineStep::Holding) return;
  controller->HoldCard(cardIndex);
}

}  // namespace videopoker
