// The video poker card: a rank, a suit and the face image shown for it. Hands refer to the deck's
// card objects by pointer, so two slots holding the same pointer are the same physical card.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace videopoker {

// The ace is stored low (1); hand tests decide case by case whether it also counts high.
// The values are used in arithmetic and as indices, so they are fixed.
enum class CardRanks : std::int32_t {
  ACE = 1,
  TWO = 2,
  THREE = 3,
  FOUR = 4,
  FIVE = 5,
  SIX = 6,
  SEVEN = 7,
  EIGHT = 8,
  NINE = 9,
  TEN = 10,
  JACK = 11,
  QUEEN = 12,
  KING = 13,
};

enum class Suits : std::int32_t { CLUBS = 0, DIAMONDS = 1, HEARTS = 2, SPADES = 3 };

// The enumerator names ("ACE", "KING", "SPADES"); some hand names show them to the player.
std::string_view ToString(CardRanks rank);
std::string_view ToString(Suits suit);

class Card {
 public:
  CardRanks rank = CardRanks::ACE;
  Suits suit = Suits::CLUBS;
  std::string cardImage;  // sprite id of the face; empty until the deck assigns one

  Card() = default;
  Card(CardRanks rank, Suits suit) : rank(rank), suit(suit) {}

  CardRanks GetRank() const { return rank; }
  Suits GetSuit() const { return suit; }
};

// A hand as the rule lists see it: 5 cards, or 7 in the Draw Blue stage, in slot order.
using Hand = std::span<const Card* const>;

// Two positions hold the same card object (identity, not equal rank and suit): a hand the deck
// could never deal, which no rule list names.
bool HoldsACardTwice(Hand cards);

}  // namespace videopoker
