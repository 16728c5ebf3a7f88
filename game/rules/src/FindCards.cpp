// Copies out the class cards of a hand.
#include "crazy4/FindCards.h"

#include "HandView.h"

namespace crazy4 {

std::vector<Model::Cards> FindCards::FindCardList(std::int32_t point, Hand endlist1) {
  const CardSet set = HandView(endlist1).ClassCards(point);
  std::vector<Model::Cards> cards;
  cards.reserve(set.size);
  for (int i = 0; i < set.size; ++i) cards.push_back(*set.cards[i]);
  return cards;
}

}  // namespace crazy4
