// The names of the hand results, such as "FourAcesWithAny234".
#include "videopoker/WinningHand.h"

#include <array>

namespace videopoker {

// Maps hand results to names and back. The forward lookup indexes an array by the enum's value,
// and WinningHandNamed tries each value through it, so both directions share one list. A value out
// of range gives an empty view.
std::string_view ToString(WinningHand hand) {
  // The order must follow the enum: a name out of place would mislabel a hand in both directions.
  static constexpr std::array<std::string_view, kWinningHandCount> kNames = {
      "FourDeuces",        "WildRoyalFlush",
      "StraightFlushDeuce", "FlushDeuce",
      "StraightDeuce",     "FiveOfAKind",
      "FourOfAKindDeuce",  "ThreeOfAKindDeuce",
      "FullHouseDeuce",    "RoyalFlush",
      "StraightFlush",     "FourAcesWithAny234",
      "Four2s3s4swithAce234", "FourAces",
      "Four2s3s4s",        "Four5sThroughKs",
      "FullHouse",         "Flush",
      "Straight",          "FourOfAKind",
      "ThreeOfAKind",      "DoublePair",
      "JacksOrBetter",     "PairThreeToTen",
      "FourAcesThree234",  "Four234ThreeA234",
      "SevenCardStraightFlush", "FourOfAKindThreeOfAKind",
      "StraightFlushwithSevenCards", "FlushwithSevenCards",
      "StraightwithSevenCards", "DoublePairJAUp",
      "None"};
  const auto value = static_cast<std::size_t>(hand);
  return value < kNames.size() ? kNames[value] : std::string_view{};
}

WinningHand WinningHandNamed(std::string_view name) {
  for (int value = 0; value < kWinningHandCount; ++value) {
    const auto hand = static_cast<WinningHand>(value);
    // The match is exact, so "FourAces" is found but the display name "Four Aces" ends as None. An
    // empty name is refused first, so it cannot match a value whose own name is empty.
    if (!name.empty() && ToString(hand) == name) return hand;
  }
  return WinningHand::None;
}

}  // namespace videopoker
