// The text of a card.
#include "rules/Card.h"

namespace rules {
namespace {
constexpr std::string_view kRanks = "23456789TJQKA";  // rank 2 first
// A suit's place here is its number in Card, from 0 for C to 3 for S.
constexpr std::string_view kSuits = "CDHS";
}  // namespace

// Nothing is range-checked: rank must be 2 to 14 and suit 0 to 3.
std::string CardText(Card card) { return {kRanks[card.rank - 2], kSuits[card.suit]}; }

// Matching is case-sensitive: "TD" gives rank 8 + 2 = 10 and suit 1, while "td" gives nullopt.
std::optional<Card> CardFromText(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  const auto rank = kRanks.find(text[0]);
  const auto suit = kSuits.find(text[1]);
  if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
  return Card{static_cast<std::uint8_t>(rank + 2), static_cast<std::uint8_t>(suit)};
}

std::vector<std::string> CardTexts(std::span<const Card> cards) {
  std::vector<std::string> texts;
  texts.reserve(cards.size());
  for (Card card : cards) texts.push_back(CardText(card));
  return texts;
}

}  // namespace rules
