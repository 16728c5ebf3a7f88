// Finding the four controllers on "GameManager" and the one that plays the current game.
#include "videopoker/GameControllers.h"

#include "videopoker/DeuceWildGame.h"
#include "videopoker/DoubleDoubleBonusGame.h"
#include "videopoker/JacksOrBetterGame.h"
#include "videopoker/ThreeWayActionGame.h"

namespace videopoker {

// Looks up the four controllers on one object and later picks the one for a given game.
// ControllerOf only reads the stored pointers, so TakeControllersFrom has to run first; the object
// keeps ownership of the controllers.
void GameControllers::TakeControllersFrom(const engine::GameObject& gameManager) {
  deuceWildGame = gameManager.GetComponent<DeuceWildGame>();
  jacksOrBetterGame = gameManager.GetComponent<JacksOrBetterGame>();
  doubleDoubleBonusGame = gameManager.GetComponent<DoubleDoubleBonusGame>();
  threeWayActionGame = gameManager.GetComponent<ThreeWayActionGame>();
}

VideoPokerGame* GameControllers::ControllerOf(GameType game) const {
  switch (game) {
    case GameType::DeuceWild:
      return deuceWildGame;
    case GameType::JacksOrBetter:
      return jacksOrBetterGame;
    case GameType::ThreeWaysAction:
      return threeWayActionGame;
    case GameType::DoubleDoubleBonus:
      return doubleDoubleBonusGame;
  }
  // Reached for a number that names no game; callers have to check for null.
  return nullptr;
}

}  // namespace videopoker
