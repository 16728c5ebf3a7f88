// The four-of-a-kind tests of the bonus machines, by the rank of the four and the kicker.
#include "videopoker/BonusQuadStrategies.h"

namespace videopoker {

std::string FourAcesWithAny234Strategy::GetHandName() const {
  return "Four Aces with " + std::to_string(fifthCardRank);
}

std::string Four2s3s4swithAce234Strategy::GetHandName() const {
  const std::string kicker = fifthCardRank == 1 ? "Ace" : std::to_string(fifthCardRank);
  return "Four " + std::to_string(excludeRank) + "s with " + kicker;
}

std::string FourAcesStrategy::GetHandName() const { return "Four Aces"; }

std::string Four2s3s4sStrategy::GetHandName() const { return "Four " + std::to_string(fifthCardRank) + "s"; }

std::string Four5sThroughKsStrategy::GetHandName() const {
  const std::string rank = resultCardRank >= 11 ? std::string(ToString(static_cast<CardRanks>(resultCardRank)))
                                                : std::to_string(resultCardRank);
  return "Four " + rank;
}

}  // namespace videopoker
