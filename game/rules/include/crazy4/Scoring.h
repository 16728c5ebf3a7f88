// Classifies a five-card hand by the best four-card hand it holds, and gives the three pay
// ladders the table settles with: the main ranking, Queens Up and Super Bonus.
#pragma once

#include <cstdint>

#include "crazy4/HandClasses.h"
#include "crazy4/Model.h"

namespace crazy4 {

// Every hand passed in holds exactly five cards; four-card subsets are read from it.
class Scoring : public HandPoints, public SuperBonusFactors {
 public:
  Scoring() = delete;

  // The point value of the hand's class (FOUROFAKIND ... PAIR), or HIGHCARD (-1). A hand that
  // holds both a four-card straight and a pair is a straight.
  static std::int32_t CalculatePoints(Hand endlist1);
  // The Queens Up factor: as CalculatePoints, except that a single pair below queens gives -1.
  static std::int32_t CalculateQueensPoints(Hand endlist1);
  // The Super Bonus factor: SUPERFOURACES ... SUPERSTRAIGHT, or SUPERNONE (-1) below a straight.
  static float CalculateSuperPoints(Hand endlist1);

  // For a hand of class PAIR, the rank of the pair. On other hands: the highest rank held
  // exactly twice, 0 when there is none.
  static std::int32_t pointIndexcheckPAIR(Hand endlist1);
  // For a hand of class THREEOFAKIND, the rank of the three. On other hands: the rank held
  // exactly three times, 0 when there is none.
  static std::int32_t pointIndexcheckThreePair(Hand endlist1);
};

}  // namespace crazy4
