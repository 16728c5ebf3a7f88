// The pay of every final hand (five cards, or seven for Draw Blue) summed over the final hands that
// contain a card set, for every set of up to five cards. From these, inclusion and exclusion over
// the dealt cards gives, for each hold, the exact sum over every draw from the unseen cards.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "coach/DealtHand.h"

namespace coach {

class SupersetSums {
 public:
  // fiveCardSums[i]: the sum of pay over the final hands of handSize cards that contain the
  // five-card set of index i (for handSize 5, the pay of that hand itself).
  SupersetSums(int handSize, std::vector<std::int32_t> fiveCardSums);

  // For each hold (mask over the dealt slots), the sum of pay over the final hands that keep the
  // held cards and none of the other dealt cards: every draw of handSize - k unseen cards.
  std::array<std::int64_t, 32> HoldSums(const DealtHand& hand) const;

 private:
  // The sum over the final hands containing the cards of a sorted subset (bit j of `mask`).
  std::int64_t Containing(const DealtHand& hand, unsigned mask) const;

  std::vector<std::int32_t> five;
  std::array<std::vector<std::int64_t>, 5> lower;  // sets of 0..4 cards
};

}  // namespace coach
