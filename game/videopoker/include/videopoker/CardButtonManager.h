// Routes a tap on one of the card slots to the controller of the current game as a hold toggle.
#pragma once

#include "engine/Behaviour.h"

namespace videopoker {

class CurrentGameSetup;
class DeuceWildGame;
class DoubleDoubleBonusGame;
class JacksOrBetterGame;
class ThreeWayActionGame;
class VideoPokerGame;

class CardButtonManager : public engine::BehaviourOf<CardButtonManager> {
 public:
  const char* TypeName() const override { return "CardButtonManager"; }

  DeuceWildGame* deuceWildGame = nullptr;
  JacksOrBetterGame* jacksOrBetterGame = nullptr;
  DoubleDoubleBonusGame* doubleDoubleBonusGame = nullptr;
  ThreeWayActionGame* threeWayActionGame = nullptr;
  CurrentGameSetup* gameSelector = nullptr;

  void Awake() override;
  // The click sound, then a hold toggle while the current game accepts holds.
  void OnHoldButtonClicked(int cardIndex);

 private:
  VideoPokerGame* Current() const;
};

}  // namespace videopoker
