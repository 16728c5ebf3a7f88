// Writes table hands as text in tests: "AS KH 4D 3C 2S" (rank A 2-9 T J Q K, suit S H D C).
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "crazy4/ArrangeCards.h"
#include "crazy4/Model.h"

namespace crazy4::test {

inline Model::Cards Card(std::string_view text) {
  static const std::vector<Model::Cards> deck = ArrangeCards::initCards();
  constexpr std::string_view kRanks = "23456789TJQKA";
  constexpr std::string_view kSuits = "SHDC";
  const auto rank = kRanks.find(text.at(0));
  const auto suit = kSuits.find(text.at(1));
  if (text.size() != 2 || rank == std::string_view::npos || suit == std::string_view::npos) {
    throw std::invalid_argument("bad card text: " + std::string(text));
  }
  return deck[suit * 13 + rank];
}

inline std::vector<Model::Cards> Cards(std::string_view text) {
  std::vector<Model::Cards> cards;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) cards.push_back(Card(word));
  return cards;
}

// Cards back as text, in their order: "AS 4D 3C 2S".
inline std::string Text(const std::vector<Model::Cards>& cards) {
  constexpr std::string_view kRanks = "23456789TJQKA";
  constexpr std::string_view kSuits = "SHDC";
  std::string text;
  for (const Model::Cards& card : cards) {
    if (!text.empty()) text += ' ';
    text += kRanks[card.index - 2];
    text += kSuits[card.suit];
  }
  return text;
}

}  // namespace crazy4::test
