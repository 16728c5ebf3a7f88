// Dealer qualification, the player-versus-dealer comparison and the display names of hands.
#pragma once

#include <cstdint>
#include <string>

#include "crazy4/Model.h"

namespace crazy4 {

class Rules {
 public:
  Rules() = delete;

  // Results of CalculateScoreBankervsPlayer.
  static constexpr std::int32_t DEALERWINS = 0;
  static constexpr std::int32_t PLAYERWINS = 1;
  static constexpr std::int32_t TIE = 2;

  // True for a pair or better, or for a hand holding a king or an ace: king-high qualifies,
  // queen-high does not.
  static bool DealerQualify(Hand dealerList);

  // DEALERWINS, PLAYERWINS or TIE. A higher class wins. Within a class, three of a kind and pair
  // first compare their ranks; then both sides' tie-break cards (the class cards, or the whole
  // hand for pair, three of a kind and high card) are sorted high first and compared over their
  // first four positions only. The ace counts 14 throughout, so A-4-3-2 beats K-Q-J-10 and the
  // fifth card of a hand never decides.
  static std::int32_t CalculateScoreBankervsPlayer(Hand dealerLsit1, Hand playerList1);

  // The display name of a hand of point value `score` made of `playerList`, e.g. "FLUSH",
  // "THREE OF A KIND  - ACE", "7's PAIR ", "HIGH CARD".
  static std::string CalculateNamePlus(std::int32_t score, Hand playerList);
};

}  // namespace crazy4
