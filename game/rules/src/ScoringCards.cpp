// The highlight set is the comparison's class set; one finder serves both.
#include "crazy4/ScoringCards.h"

#include "crazy4/FindCards.h"

namespace crazy4 {

std::vector<Model::Cards> ScoringCards::getCards(Hand endlist1, std::int32_t score) {
  return FindCards::FindCardList(score, endlist1);
}

}  // namespace crazy4
