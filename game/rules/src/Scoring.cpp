// Hand classification and the pay ladders, on the hand's descending order.
#include "crazy4/Scoring.h"

#include "HandView.h"

namespace crazy4 {

// Scores a hand by handing it to HandView and maps the result to the pay of each bet. The flag
// given to Points selects the plain class score or the Queens Up score.
std::int32_t Scoring::CalculatePoints(Hand endlist1) { return HandView(endlist1).Points(false); }

std::int32_t Scoring::CalculateQueensPoints(Hand endlist1) { return HandView(endlist1).Points(true); }

float Scoring::CalculateSuperPoints(Hand endlist1) {
  const HandView hand(endlist1);
  // Four aces have their own pay and must be caught before the switch, which would treat them as
  // any other four of a kind.
  if (hand.Count(14) == 4) return SUPERFOURACES;
  switch (hand.Points(false)) {
    case FOUROFAKIND:
      return SUPERFOUROFAKIND;
    case STRAIGHTFLUSH:
      return SUPERSTRAIGHTFLUSH;
    case THREEOFAKIND:
      return SUPERTHREEOFAKIND;
    case FLUSH:
      return SUPERFLUSH;
    case STRAIGHT:
      return SUPERSTRAIGHT;
    default:
      return SUPERNONE;
  }
}

std::int32_t Scoring::pointIndexcheckPAIR(Hand endlist1) { return HandView(endlist1).RankHeld(2); }

std::int32_t Scoring::pointIndexcheckThreePair(Hand endlist1) { return HandView(endlist1).RankHeld(3); }

}  // namespace crazy4
