// The counts every hand-pattern test works from (rank counts, suits, deuces, the rank mask),
// computed once per hand so a rule list can try all of its patterns without recounting.
//
// Rank masks have bit r set for rank r (ace = bit 1 ... king = bit 13). Counts are exact up to 7
// cards of one rank (a real deck has 4) and 255 cards of one suit.
#pragma once

#include <cstdint>

#include "videopoker/Card.h"

namespace videopoker {

// Set bits of a mask. Written out because the build targets baseline x86-64, where BitCount
// becomes a library call.
constexpr int BitCount(std::uint32_t x) {
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0Fu;
  return static_cast<int>((x * 0x01010101u) >> 24);
}

namespace rankmask {
constexpr std::uint32_t Of(int rank) { return 1u << rank; }
constexpr std::uint32_t kDeuce = Of(2);
constexpr std::uint32_t kAceHighSet = Of(1) | Of(10) | Of(11) | Of(12) | Of(13);
constexpr std::uint32_t kWheelSet = Of(1) | Of(2) | Of(3) | Of(4) | Of(5);
constexpr std::uint32_t kJackToAce = Of(1) | Of(11) | Of(12) | Of(13);
constexpr std::uint32_t kTwoToFour = Of(2) | Of(3) | Of(4);
constexpr std::uint32_t kThreeToTen = 0x7F8;  // ranks 3..10
constexpr std::uint32_t kFiveToKing = 0x3FE0;  // ranks 5..13
constexpr std::uint32_t kFiveWide = 0x1F;      // a window of five ranks
}  // namespace rankmask

class HandFeatures {
 public:
  explicit HandFeatures(Hand cards) : cardCount(static_cast<int>(cards.size())) {
    for (const Card* card : cards) {
      const int rank = static_cast<int>(card->rank) & 15;
      const int suit = static_cast<int>(card->suit) & 3;
      const std::uint32_t bit = 1u << rank;
      // Bit-sliced counter: planes 0..2 hold each rank's count in binary.
      const std::uint32_t carry0 = plane0 & bit;
      plane0 ^= bit;
      const std::uint32_t carry1 = plane1 & carry0;
      plane1 ^= carry0;
      plane2 |= carry1;
      const std::uint32_t lane = 1u << (8 * suit);
      suitLanes += lane;
      suitsSeen |= 1u << suit;
      if (rank != 2) {
        naturalSuitLanes += lane;
        naturalSuitsSeen |= 1u << suit;
      }
    }
  }

  int CardCount() const { return cardCount; }
  // Ranks that occur at least once.
  std::uint32_t Present() const { return plane0 | plane1 | plane2; }
  // Ranks that occur exactly k times (1 <= k <= 7).
  std::uint32_t Exactly(int k) const {
    return ((k & 1) ? plane0 : ~plane0) & ((k & 2) ? plane1 : ~plane1) & ((k & 4) ? plane2 : ~plane2);
  }
  // Ranks that occur at least k times (1 <= k <= 4).
  std::uint32_t AtLeast(int k) const {
    switch (k) {
      case 1: return Present();
      case 2: return plane1 | plane2;
      case 3: return plane2 | (plane1 & plane0);
      default: return plane2;
    }
  }
  int Count(int rank) const {
    return static_cast<int>(((plane0 >> rank) & 1) | (((plane1 >> rank) & 1) << 1) | (((plane2 >> rank) & 1) << 2));
  }
  int Deuces() const { return Count(2); }
  // Ranks present among the natural (non-deuce) cards.
  std::uint32_t NaturalPresent() const { return Present() & ~rankmask::kDeuce; }
  // Natural ranks that occur exactly k times (deuces left out).
  std::uint32_t NaturalExactly(int k) const { return Exactly(k) & ~rankmask::kDeuce; }

  // Every card has the first card's suit; fewer than two cards count as one suit.
  bool SameSuit() const { return (suitsSeen & (suitsSeen - 1)) == 0; }
  // Every natural card has the first natural card's suit (true when there is none).
  bool NaturalSameSuit() const { return (naturalSuitsSeen & (naturalSuitsSeen - 1)) == 0; }
  bool SomeSuitHasAtLeast(int k) const { return MaxLane(suitLanes) >= k; }
  bool SomeSuitHasAtLeastNatural(int k) const { return MaxLane(naturalSuitLanes) >= k; }

  // Steps between neighbouring sorted ranks that are not +1 (a repeated rank is a break too).
  int SortedBreaks() const {
    const int steps = cardCount - 1 - BitCount(Present() & (Present() >> 1));
    return steps > 0 ? steps : 0;
  }
  // Somewhere in the sorted ranks five values follow each other, each one higher than the last,
  // ace low. Inside such a run every rank but the first and the last occurs exactly once.
  bool HasRunOfFive() const {
    const std::uint32_t present = Present();
    const std::uint32_t single = Exactly(1);
    return (present & (single >> 1) & (single >> 2) & (single >> 3) & (present >> 4)) != 0;
  }
  bool HasAll(std::uint32_t ranks) const { return (Present() & ranks) == ranks; }

 private:
  static int MaxLane(std::uint32_t lanes) {
    int best = 0;
    for (int suit = 0; suit < 4; ++suit) {
      const int count = static_cast<int>((lanes >> (8 * suit)) & 0xFF);
      best = count > best ? count : best;
    }
    return best;
  }

  int cardCount;
  std::uint32_t plane0 = 0, plane1 = 0, plane2 = 0;
  std::uint32_t suitLanes = 0, naturalSuitLanes = 0;
  std::uint32_t suitsSeen = 0, naturalSuitsSeen = 0;
};

}  // namespace videopoker
