// A card as rounds are published and recorded: a rank and a suit, written rank then suit ("AS",
// "TD", "2C"), whichever game dealt it. Each game keeps its own card type; this one only carries
// deals and records between programs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

struct Card {
  std::uint8_t rank = 2;  // 2 to 10, 11 jack, 12 queen, 13 king, 14 ace
  std::uint8_t suit = 0;  // 0 clubs, 1 diamonds, 2 hearts, 3 spades
  friend bool operator==(Card, Card) = default;
};

// "AS": rank 2-9, T, J, Q, K, A; suit C, D, H, S.
std::string CardText(Card card);
// The card a text names (exactly as CardText writes it); nullopt for anything else.
std::optional<Card> CardFromText(std::string_view text);
std::vector<std::string> CardTexts(std::span<const Card> cards);

}  // namespace rules
