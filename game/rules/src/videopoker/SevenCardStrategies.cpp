// The seven-card hand tests of the Draw Blue stage, with its loose straights.
#include "videopoker/SevenCardStrategies.h"

namespace videopoker {

// Names the seven-card hands, with fixed text for most and ranks filled in from the strategy
// object for the two four-plus-three hands.
std::string FourAcesThree234Strategy::GetHandName() const {
  return "Four Aces + Three " + std::to_string(resultRank) + "s";
}

std::string Four234ThreeA234Strategy::GetHandName() const {
  // Rank 1 is spelled out while other ranks stay numbers, giving "Four 2s Three ACES" or "Four 2s
  // Three 4s".
  const std::string three = resulThreetRank == 1 ? "ACES" : std::to_string(resulThreetRank) + "s";
  return "Four " + std::to_string(resulFourtRank) + "s Three " + three;
}

std::string SevenCardStraightFlushStrategy::GetHandName() const { return "7-cards Straight Flush"; }
std::string FourOfAKindThreeOfAKindStrategy::GetHandName() const { return "Four of a Kind + Three of a Kind"; }
// This text matches the five-card StraightFlushStrategy's, so the name alone does not tell the two
// tests apart.
std::string StraightFlushwithSevenCardsStrategy::GetHandName() const { return "Straight Flush"; }
std::string FlushwithSevenCardsStrategy::GetHandName() const { return "Flush"; }
std::string DoublePairJAUpStrategy::GetHandName() const { return "Double Pair J-A Up"; }
std::string StraightwithSevenCardsStrategy::GetHandName() const { return " Straight "; }

}  // namespace videopoker
