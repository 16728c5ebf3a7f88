// The cards that make a hand's class, for highlighting them on the table.
#pragma once

#include <cstdint>
#include <vector>

#include "crazy4/HandClasses.h"
#include "crazy4/Model.h"

namespace crazy4 {

class ScoringCards : public HandPoints, public SuperBonusFactors {
 public:
  ScoringCards() = delete;

  // The same card set as FindCards::FindCardList(score, endlist1); empty for a high-card hand,
  // in which case the table leaves the cards as dealt. Match the result against the shown cards
  // by index and suit.
  static std::vector<Model::Cards> getCards(Hand endlist1, std::int32_t score);
};

}  // namespace crazy4
