// The 33 hand results of the four machines. The values are switch keys for the pay tables, the
// screen and the controllers, so they never change.
#pragma once

#include <cstdint>
#include <string_view>

namespace videopoker {

enum class WinningHand : std::int32_t {
  FourDeuces = 0,
  WildRoyalFlush = 1,
  StraightFlushDeuce = 2,
  FlushDeuce = 3,
  StraightDeuce = 4,
  FiveOfAKind = 5,
  FourOfAKindDeuce = 6,
  ThreeOfAKindDeuce = 7,
  FullHouseDeuce = 8,
  RoyalFlush = 9,
  StraightFlush = 10,
  FourAcesWithAny234 = 11,
  Four2s3s4swithAce234 = 12,
  FourAces = 13,
  Four2s3s4s = 14,
  Four5sThroughKs = 15,
  FullHouse = 16,
  Flush = 17,
  Straight = 18,
  FourOfAKind = 19,
  ThreeOfAKind = 20,
  DoublePair = 21,
  JacksOrBetter = 22,
  PairThreeToTen = 23,
  FourAcesThree234 = 24,
  Four234ThreeA234 = 25,
  SevenCardStraightFlush = 26,
  FourOfAKindThreeOfAKind = 27,
  StraightFlushwithSevenCards = 28,  // declared only: the seven-card straight-flush test yields StraightFlush
  FlushwithSevenCards = 29,
  StraightwithSevenCards = 30,  // declared only: the seven-card straight test yields Straight
  DoublePairJAUp = 31,
  None = 32,  // no pattern of the list matched
};

inline constexpr int kWinningHandCount = 33;

// The enumerator name, such as "FourAcesWithAny234"; empty for a value outside the enumeration.
std::string_view ToString(WinningHand hand);
// The hand of a name ToString gives; None for "" or a name no hand has.
WinningHand WinningHandNamed(std::string_view name);

}  // namespace videopoker
