// The ordinary poker hand tests every machine shares, royal flush down to a pair.
#include "videopoker/NaturalStrategies.h"

namespace videopoker {

// Gives each ordinary hand its name as text. The names are fixed except the low pair's, which is
// built at call time from the rank its strategy object holds at that moment.
std::string RoyalFlushStrategy::GetHandName() const { return "Royal Flush"; }
std::string StraightFlushStrategy::GetHandName() const { return "Straight Flush"; }
std::string FourOfAKindStrategy::GetHandName() const { return "Four Of A Kind"; }
std::string FullHouseStrategy::GetHandName() const { return "Full House"; }
std::string FlushStrategy::GetHandName() const { return "Flush"; }
// The spaces on both sides are part of the name, so an exact comparison must include them.
std::string StraightStrategy::GetHandName() const { return " Straight "; }
std::string ThreeOfAKindStrategy::GetHandName() const { return "Three Of A Kind"; }
std::string DoublePairStrategy::GetHandName() const { return "Double Pair"; }
std::string JacksOrBetterStrategy::GetHandName() const { return "Jacks Or Better"; }
// The rank is written as a number: 7 gives "Pair of 7".
std::string PairThreeToTenStrategy::GetHandName() const { return "Pair of " + std::to_string(resultPairRank); }

}  // namespace videopoker
