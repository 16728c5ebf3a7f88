// Turns a named hand into coins: looks it up in the pay table of the machine played, credits the
// session's balance, counts the win or loss and announces it with a sound and a spoken phrase.
// Three Way Action is paid once per stage and credits the whole round after its Draw Blue stage.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "videopoker/WinningHand.h"

namespace videopoker {

class CurrentGameSetup;
class UIManager;

// What a round pays in the end: the coins credited (table values and stakes) and whether it
// counts as a win.
struct RoundResult {
  std::int64_t credited = 0;
  bool won = false;

  // Adds a stage's credit; a stage that credits anything is a win.
  RoundResult& Add(std::int64_t stageCredit);
};

class Payout : public engine::BehaviourOf<Payout> {
 public:
  static constexpr engine::Color kStageWinColour{1.0f, 0.92156863f, 0.015686275f, 1};
  static constexpr engine::Color kStageLossColour{1, 0, 0, 1};

  const char* TypeName() const override { return "Payout"; }

  CurrentGameSetup* currentgameSetup = nullptr;
  UIManager* uiManager = nullptr;
  std::array<std::int64_t, 3> total{};
  std::int64_t grandTotal = 0;
  std::array<bool, 3> iterationStates{};

  void Awake() override;

  // Pays a Deuces Wild, Jacks or Better or Double Double Bonus hand; the amount credited (0 for
  // a loss, and always 0 on Three Way Action).
  std::int64_t PayoutCalculation(WinningHand winningHand);
  // Pays Three Way Action stage `iteration` (1 deal, 2 draw, 3 Draw Blue); the round's sum so far.
  std::int64_t PayoutCalculationThreewayAction(WinningHand winningHand, std::int32_t iteration);

  // The table value of a hand at the session's stake on its five-card machine.
  std::int64_t TableValue(WinningHand winningHand) const;

  // What a five-card hand pays at the session's stake: table value plus stake, or nothing.
  RoundResult HandResult(WinningHand winningHand) const;
  // What a Three Way Action stage credits for a hand: table value plus the stake, or 0.
  std::int64_t StageCredit(WinningHand winningHand, std::int32_t iteration) const;
  // What the first `stages` Three Way Action stages of this round have won.
  RoundResult ThreeWayStagesSoFar(int stages) const;
  // Counts a round's result in the win and loss counts and the play statistics.
  static void CountRound(const RoundResult& result);
  // Counts a round's result and credits it to the session (its total win and balance).
  void CreditRound(const RoundResult& result);

 private:
  void Announce(bool win);
};

}  // namespace videopoker
