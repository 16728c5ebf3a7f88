// The machine scene's four game controllers, taken from the object "GameManager", and the one
// that plays the current game. The screen and the card slots both route taps through it.
#pragma once

#include "engine/GameObject.h"
#include "videopoker/GameType.h"

namespace videopoker {

class DeuceWildGame;
class DoubleDoubleBonusGame;
class JacksOrBetterGame;
class ThreeWayActionGame;
class VideoPokerGame;

struct GameControllers {
  DeuceWildGame* deuceWildGame = nullptr;
  JacksOrBetterGame* jacksOrBetterGame = nullptr;
  DoubleDoubleBonusGame* doubleDoubleBonusGame = nullptr;
  ThreeWayActionGame* threeWayActionGame = nullptr;

  void TakeControllersFrom(const engine::GameObject& gameManager);
  // The controller of `game`; nullptr when the scene has none for it.
  VideoPokerGame* ControllerOf(GameType game) const;
};

}  // namespace videopoker
