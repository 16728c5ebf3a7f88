// Hands written as text for tests: "AS KH 2C TD" (rank A 2-9 T J Q K, suit C D H S), taken from one
// unshuffled deck so every card is a distinct object, as in play.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "videopoker/Deck.h"

namespace videopoker::testing {

class TestCards {
 public:
  const Card* Get(std::string_view code) {
    static constexpr std::string_view kRanks = "A23456789TJQK";
    static constexpr std::string_view kSuits = "CDHS";
    const auto rank = kRanks.find(code.at(0));
    const auto suit = kSuits.find(code.at(1));
    if (code.size() != 2 || rank == std::string_view::npos || suit == std::string_view::npos) {
      throw std::invalid_argument("bad card code " + std::string(code));
    }
    return deck.GetCard(Deck::GetCardIndex(static_cast<int>(rank) + 1, static_cast<int>(suit)));
  }

  std::vector<const Card*> Hand(std::string_view text) {
    std::vector<const Card*> cards;
    for (std::size_t pos = 0; pos < text.size();) {
      if (text[pos] == ' ') {
        ++pos;
        continue;
      }
      cards.push_back(Get(text.substr(pos, 2)));
      pos += 2;
    }
    return cards;
  }

 private:
  Deck deck;
};

}  // namespace videopoker::testing
