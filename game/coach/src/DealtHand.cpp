// Sorting five dealt cards and indexing their 32 subsets for the tables.
#include "coach/DealtHand.h"

#include <bit>

#include "coach/Combinations.h"

namespace coach {

DealtHand::DealtHand(std::span<const int, 5> dealt) {
  std::array<int, 5> slot{0, 1, 2, 3, 4};
  // Insertion sort of five: cheaper than std::sort at this size.
  for (int i = 1; i < 5; ++i) {
    for (int j = i; j > 0 && dealt[slot[j - 1]] > dealt[slot[j]]; --j) std::swap(slot[j - 1], slot[j]);
  }
  for (int j = 0; j < 5; ++j) sorted[j] = dealt[slot[j]];
  index[0] = 0;
  dealtMask[0] = 0;
  for (unsigned mask = 1; mask < 32; ++mask) {
    // The highest card of the subset comes last in its sorted order.
    const int top = 31 - std::countl_zero(mask);
    const unsigned rest = mask & ~(1u << top);
    index[mask] = index[rest] + Choose(sorted[top], std::popcount(mask));
    dealtMask[mask] = static_cast<std::uint8_t>(dealtMask[rest] | (1u << slot[top]));
  }
}

}  // namespace coach
