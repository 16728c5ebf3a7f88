// The names of ranks and suits ("ACE", "SPADES"), and the check for a card held twice.
#include "videopoker/Card.h"

#include <array>

namespace videopoker {

// Turns rank and suit values into names by using the value as an array index, and looks for
// repeats by comparing each card with those after it. Ranks count from 1, so slot 0 is blank and
// 13 gives "KING"; suits count from 0.
std::string_view ToString(CardRanks rank) {
  static constexpr std::array<std::string_view, 14> kNames = {
      "",     "ACE",   "TWO",  "THREE", "FOUR",  "FIVE",  "SIX",
      "SEVEN", "EIGHT", "NINE", "TEN",   "JACK",  "QUEEN", "KING"};
  // A negative value becomes a huge unsigned number here, so the single upper bound below rejects
  // it too.
  const auto value = static_cast<std::size_t>(rank);
  return value < kNames.size() ? kNames[value] : std::string_view{};
}

std::string_view ToString(Suits suit) {
  static constexpr std::array<std::string_view, 4> kNames = {"CLUBS", "DIAMONDS", "HEARTS", "SPADES"};
  const auto value = static_cast<std::size_t>(suit);
  return value < kNames.size() ? kNames[value] : std::string_view{};
}

bool HoldsACardTwice(Hand cards) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    for (std::size_t j = i + 1; j < cards.size(); ++j) {
      // The hand yields card pointers, so this finds the same Card object twice, not two objects
      // of equal rank and suit.
      if (cards[i] == cards[j]) return true;
    }
  }
  return false;
}

}  // namespace videopoker
