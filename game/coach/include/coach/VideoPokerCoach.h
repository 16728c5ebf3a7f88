// The coach of one machine at one multiplier: the exact expected return of each of the 32 holds of
// a dealt hand, every draw from the 47 unseen cards counted. The unit is what the round pays back
// per unit of its total bet, the stake returned with a win included (a loss is 0). On Three Way
// Action a hold's value is its draw stage plus its Draw Blue stage; the deal stage pays whatever
// is held, so it is left out of the holds' values (DealStage gives it).
//
// Building the tables takes a fraction of a second (release build); afterwards a hand's 32 values
// take well under a microsecond. A coach is immutable once built: threads may share it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "coach/ExactValue.h"
#include "coach/HandRanking.h"
#include "coach/MachinePays.h"
#include "coach/SupersetSums.h"
#include "videopoker/GameType.h"

namespace coach {

struct HoldValue {
  std::uint8_t held = 0;  // bit i: the card dealt in slot i is kept
  ExactValue value;
};

using HoldValues = std::array<HoldValue, 32>;

class VideoPokerCoach {
 public:
  // Multipliers 1..5 on the five-card machines; Three Way Action plays only multiplier 1.
  static bool Supports(videopoker::GameType game, int multiplier);
  // The game named as in the automation driver: "jacks", "deuces", "ddb", "twa".
  static std::optional<videopoker::GameType> GameNamed(std::string_view name);

  // Requires Supports(game, multiplier).
  VideoPokerCoach(videopoker::GameType game, int multiplier);

  videopoker::GameType Game() const { return game; }
  int Multiplier() const { return multiplier; }

  // Dealt: five distinct codes 0..51 in slot order. Indexed by the hold mask.
  HoldValues ValuesByHold(std::span<const int, 5> dealt) const;
  // The same 32 values, best first; ties: fewer cards held first, then by the slots held, earliest
  // slot first.
  HoldValues RankedHolds(std::span<const int, 5> dealt) const;
  // The best hold's value of a prepared hand, for the whole-game return.
  ExactValue BestValue(const DealtHand& hand) const;
  // Three Way Action: what the dealt hand itself returns (0 on the other machines).
  ExactValue DealStage(const DealtHand& hand) const;

 private:
  HoldValues Values(const DealtHand& hand) const;

  videopoker::GameType game;
  int multiplier;
  HandPays drawPays;
  std::unique_ptr<HandRanking> dealRanking;  // Three Way Action's dealt-hand list
  HandPays dealPays;
  std::unique_ptr<SupersetSums> draw;
  std::unique_ptr<SupersetSums> blue;  // Three Way Action only
};

// Orders 32 hold values as RankedHolds does.
void SortBestFirst(HoldValues& holds);

}  // namespace coach
