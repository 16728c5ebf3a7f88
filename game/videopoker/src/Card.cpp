// The names of ranks and suits ("ACE", "SPADES").
#include "videopoker/Card.h"

#include <array>

namespace videopoker {

// Both overloads use the enum's number as an index into a fixed table and return a view of a
// literal, so the text outlives the call. A number past the table gives an empty view.
std::string_view ToString(CardRanks rank) {
  static constexpr std::array<std::string_view, 14> kNames = {
      "",     "ACE",   "TWO",  "THREE", "FOUR",  "FIVE",  "SIX",
      "SEVEN", "EIGHT", "NINE", "TEN",   "JACK",  "QUEEN", "KING"};
  // Ranks count from 1, so entry 0 is blank; a negative number turns huge here and fails the bound
  // check.
  const auto value = static_cast<std::size_t>(rank);
  return value < kNames.size() ? kNames[value] : std::string_view{};
}

std::string_view ToString(Suits suit) {
  static constexpr std::array<std::string_view, 4> kNames = {"CLUBS", "DIAMONDS", "HEARTS", "SPADES"};
  const auto value = static_cast<std::size_t>(suit);
  return value < kNames.size() ? kNames[value] : std::string_view{};
}

}  // namespace videopoker
