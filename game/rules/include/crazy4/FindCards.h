// The cards that make a hand's class, as the player-versus-dealer comparison reads them.
#pragma once

#include <cstdint>
#include <vector>

#include "crazy4/HandClasses.h"
#include "crazy4/Model.h"

namespace crazy4 {

class FindCards : public HandPoints {
 public:
  FindCards() = delete;

  // Copies of the cards of `endlist1` that make class `point`, highest rank first:
  // four of a kind and three of a kind: the cards of that rank; straight and straight flush: the
  // first passing four-card subset (A-5-4-3-2 gives 5-4-3-2, 10-9-8-7-6 gives 10-9-8-7); flush:
  // the four highest cards of the flush suit; two pair: the four paired cards; pair: the two.
  // Empty for any other value (a high card has no class cards), and when the hand does not
  // hold class `point`.
  static std::vector<Model::Cards> FindCardList(std::int32_t point, Hand endlist1);
};

}  // namespace crazy4
