// The machine's effects: card flips with their sound, the lit row of each pay table, the coin
// bursts of a win and the result pop-up of the five-card machines.
#pragma once

#include <array>
#include <optional>

#include "engine/Animation.h"
#include "engine/Behaviour.h"
#include "engine/Particles.h"
#include "videopoker/GameType.h"
#include "videopoker/WinningHand.h"

namespace videopoker {

class CardUI;

class AnimationManager : public engine::BehaviourOf<AnimationManager> {
 public:
  static constexpr float kFlipSeconds = 0.5f;

  const char* TypeName() const override { return "AnimationManager"; }

  engine::Animation* cardAnimator = nullptr;
  CardUI* cardUI = nullptr;
  std::array<engine::Particles*, 6> coinParticles{};
  std::array<engine::Particles*, 3> coinParticlesThreeways{};
  engine::GameObject* tableHighlight_DeuceWild = nullptr;
  engine::GameObject* tableHighlight_JackOrBetter = nullptr;
  engine::GameObject* tableHighlight_DoubleDoubleBonus = nullptr;
  std::array<engine::GameObject*, 3> tableHighlight_ThreeWayAction{};  // the stage tables' frames
  std::array<engine::GameObject*, 3> stageRowHighlights{};             // their rows
  engine::GameObject* popup = nullptr;

  // Finds the card animator, the highlights, the coin effects and the pop-up by name.
  void Awake() override;

  // Plays the flip state "C1".."C7" of slot 0..6 with its sound and lasts 0.5 s; any other slot
  // ends at once. Callers await it.
  engine::Routine CardFlip(int cardNo);
  void TableHighlightJackOrBetterSet(WinningHand winningHand);
  void TableHighlightDeuceWildSet(WinningHand winningHand);
  void TableHighlightDoubleDoubleBonusSet(WinningHand winningHand);
  void TableHighlightJackOrBetterReset();
  void TableHighlightDeuceWildReset();
  void TableHighlightDoubleDoubleBonusReset();
  // Lights the deal (0), draw (1) or Draw Blue (2) table and darkens the other two.
  void TableHighlightThreeWayActionSet(int tableNo);
  // Lights the row of stage table 0..2 that paid the hand.
  void TableHighlightThreeWayActionRowSet(int tableNo, WinningHand winningHand);
  void TableHighlightThreeWayActionRowsReset();
  void DisplayCoinParticles(WinningHand winningHand);
  // The stage overload of Three Way Action (0..2).
  void DisplayCoinParticles(int iteration);
  void setPopup(bool isPopup);

  // The coin effect a five-card hand plays; -1 for None.
  static int CoinEffectFor(WinningHand winningHand);

 private:
  static void Light(engine::GameObject* highlight, std::optional<int> row);
  static void Reset(engine::GameObject* highlight);
};

}  // namespace videopoker
