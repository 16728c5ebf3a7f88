// The table game's card record. The table keeps its own card type (ace high, picture names of
// the table's artwork); it shares nothing with the video poker card.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace crazy4 {

// Holds the table's records; it has no members of its own.
class Model {
 public:
  Model() = delete;

  // One card. Records have no equality: code matching a card against a set compares index and
  // suit.
  struct Cards {
    Cards(std::int32_t index, std::string image, std::int32_t suit)
        : index(index), suit(suit), image(std::move(image)) {}

    // Position of this card's face among the table's 52 card pictures: spades 2 is 0, spades ace
    // 12, then hearts 13-25, diamonds 26-38, clubs 39-51. The card back follows at 52.
    std::int32_t PictureNumber() const { return index + 13 * suit - 2; }

    std::int32_t index;  // 2 to 10 as printed, 11 jack, 12 queen, 13 king, 14 ace
    std::int32_t suit;   // 0 spades, 1 hearts, 2 diamonds, 3 clubs
    std::string image;   // suit letter and rank text: "h12" queen of hearts, "c1" ace of clubs
  };
};

// A hand as the ranking reads it: exactly five cards, never changed by the ranking.
using Hand = std::span<const Model::Cards>;

}  // namespace crazy4
