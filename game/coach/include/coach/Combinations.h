// Binomial coefficients and the combinatorial (colex) index of a card set: a set of k cards sorted
// ascending, c0 < c1 < ..., has index sum C(ci, i + 1), so the C(52, k) sets of size k number
// 0..C(52, k) - 1 without gaps. The coach's tables are arrays in that order.
#pragma once

#include <array>
#include <cstdint>

namespace coach {

inline constexpr int kMaxChoose = 8;

struct BinomialTable {
  std::array<std::array<std::int64_t, kMaxChoose + 1>, 53> value{};
  constexpr BinomialTable() {
    for (int n = 0; n <= 52; ++n) {
      value[n][0] = 1;
      for (int k = 1; k <= kMaxChoose; ++k) value[n][k] = n == 0 ? 0 : value[n - 1][k - 1] + value[n - 1][k];
    }
  }
};
inline constexpr BinomialTable kBinomials;

// C(n, k) for 0 <= n <= 52, 0 <= k <= 8.
constexpr std::int64_t Choose(int n, int k) { return kBinomials.value[n][k]; }

// The index of `count` sorted distinct codes.
constexpr std::int64_t ColexIndex(const int* sorted, int count) {
  std::int64_t index = 0;
  for (int i = 0; i < count; ++i) index += Choose(sorted[i], i + 1);
  return index;
}

// Calls visit(cards) for every sorted set of `count` codes below 52, in index order.
template <class Visit>
void ForEachCardSet(int count, Visit&& visit) {
  std::array<int, kMaxChoose> cards{};
  for (int i = 0; i < count; ++i) cards[i] = i;
  while (true) {
    visit(static_cast<const int*>(cards.data()));
    // Colex successor: raise the lowest card that can rise, reset those below it.
    int i = 0;
    while (i < count && cards[i] + 1 == (i + 1 < count ? cards[i + 1] : 52)) ++i;
    if (i == count) return;
    ++cards[i];
    for (int j = 0; j < i; ++j) cards[j] = j;
  }
}

}  // namespace coach
