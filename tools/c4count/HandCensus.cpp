// Walks every five-card combination of the table's deck in deck order.
#include "HandCensus.h"

#include <vector>

#include "crazy4/ArrangeCards.h"
#include "crazy4/Rules.h"
#include "crazy4/Scoring.h"

namespace c4count {

HandCensus CountAllHands() {
  using crazy4::Model;
  const std::vector<Model::Cards> deck = crazy4::ArrangeCards::initCards();
  const int n = static_cast<int>(deck.size());
  HandCensus census;
  // The loops assign into five existing slots; deck[0] is a mere filler and requires a deck that
  // is not empty.
  std::vector<Model::Cards> hand(5, deck[0]);
  // Each index starts one past the index outside it, so a < b < c < d < e and each combination is
  // met once: for 52 cards, 52 x 51 x 50 x 49 x 48 / 120 = 2,598,960.
  for (int a = 0; a < n; ++a) {
    hand[0] = deck[a];
    for (int b = a + 1; b < n; ++b) {
      hand[1] = deck[b];
      for (int c = b + 1; c < n; ++c) {
        hand[2] = deck[c];
        for (int d = c + 1; d < n; ++d) {
          hand[3] = deck[d];
          for (int e = d + 1; e < n; ++e) {
            hand[4] = deck[e];
            ++census.hands;
            ++census.points[crazy4::Scoring::CalculatePoints(hand)];
            ++census.queensPoints[crazy4::Scoring::CalculateQueensPoints(hand)];
            ++census.superPoints[crazy4::Scoring::CalculateSuperPoints(hand)];
            census.dealerQualifies += crazy4::Rules::DealerQualify(hand) ? 1 : 0;
          }
        }
      }
    }
  }
  return census;
}

}  // namespace c4count
