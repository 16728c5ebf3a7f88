// The point values of the four-card hand classes and the Super Bonus pay factors. Scoring,
// FindCards and ScoringCards all carry these names, so each inherits the constants from here.
#pragma once

#include <cstdint>

namespace crazy4 {

// A higher value beats a lower one; the value is also the Queens Up pay factor. Four of a kind
// ranks above a straight flush and three of a kind above a flush and a straight, as in
// four-card poker.
struct HandPoints {
  static constexpr std::int32_t FOUROFAKIND = 51;
  static constexpr std::int32_t STRAIGHTFLUSH = 31;
  static constexpr std::int32_t THREEOFAKIND = 9;
  static constexpr std::int32_t FLUSH = 5;
  static constexpr std::int32_t STRAIGHT = 4;
  static constexpr std::int32_t TWOPAIR = 3;
  static constexpr std::int32_t PAIR = 2;
  static constexpr std::int32_t HIGHCARD = -1;
};

// Total returned per unit staked on the Super Bonus, stake included; -1 below a straight.
struct SuperBonusFactors {
  static constexpr float SUPERFOURACES = 201.0f;
  static constexpr float SUPERFOUROFAKIND = 31.0f;
  static constexpr float SUPERSTRAIGHTFLUSH = 16.0f;
  static constexpr float SUPERTHREEOFAKIND = 3.0f;
  static constexpr float SUPERFLUSH = 2.5f;
  static constexpr float SUPERSTRAIGHT = 2.0f;
  static constexpr float SUPERNONE = -1.0f;
};

}  // namespace crazy4
