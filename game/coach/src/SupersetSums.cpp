// The pay of the final hands summed over each card set they contain.
#include "coach/SupersetSums.h"

#include <bit>

#include "coach/CardCodes.h"
#include "coach/Combinations.h"

namespace coach {

namespace {

// The index of `set` (sorted, `count` cards) with `card` (not in it) added.
std::int64_t IndexWith(const int* set, int count, int card) {
  std::array<int, kMaxChoose> merged{};
  int out = 0;
  int i = 0;
  for (; i < count && set[i] < card; ++i) merged[out++] = set[i];
  merged[out++] = card;
  for (; i < count; ++i) merged[out++] = set[i];
  return ColexIndex(merged.data(), count + 1);
}

}  // namespace

SupersetSums::SupersetSums(int handSize, std::vector<std::int32_t> fiveCardSums)
    : five(std::move(fiveCardSums)) {
  // A final hand that contains a k-set contains handSize - k of its (k + 1)-supersets, so the
  // k-level is the (k + 1)-level summed over one added card, divided exactly by handSize - k.
  for (int level = 4; level >= 0; --level) {
    std::vector<std::int64_t>& sums = lower[level];
    sums.assign(static_cast<std::size_t>(Choose(kDeckSize, level)), 0);
    ForEachCardSet(level, [&](const int* set) {
      std::int64_t total = 0;
      int next = 0;
      for (int card = 0; card < kDeckSize; ++card) {
        if (next < level && set[next] == card) {
          ++next;
          continue;
        }
        const std::int64_t up = IndexWith(set, level, card);
        total += level == 4 ? five[static_cast<std::size_t>(up)] : lower[level + 1][static_cast<std::size_t>(up)];
      }
      sums[static_cast<std::size_t>(ColexIndex(set, level))] = total / (handSize - level);
    });
  }
}

std::int64_t SupersetSums::Containing(const DealtHand& hand, unsigned mask) const {
  const int level = std::popcount(mask);
  const auto at = static_cast<std::size_t>(hand.index[mask]);
  return level == 5 ? five[at] : lower[level][at];
}

std::array<std::int64_t, 32> SupersetSums::HoldSums(const DealtHand& hand) const {
  std::array<std::int64_t, 32> sums{};
  for (unsigned mask = 0; mask < 32; ++mask) sums[mask] = Containing(hand, mask);
  // Superset Moebius inversion: from "contains the subset" to "meets the dealt cards exactly in it".
  for (unsigned bit = 1; bit < 32; bit <<= 1) {
    for (unsigned mask = 0; mask < 32; ++mask) {
      if ((mask & bit) == 0) sums[mask] -= sums[mask | bit];
    }
  }
  std::array<std::int64_t, 32> byDealt{};
  for (unsigned mask = 0; mask < 32; ++mask) byDealt[hand.dealtMask[mask]] = sums[mask];
  return byDealt;
}

}  // namespace coach
