// Building a machine's table of every five-card hand, and ranking a hand by look-up.
#include "coach/HandRanking.h"

#include <algorithm>
#include <array>

#include "coach/CardCodes.h"
#include "coach/Combinations.h"

namespace coach {

// Plays every five-card set through the rule list once and keeps the results in a flat table, so
// that ranking a hand later is one look-up. The table is filled in the order ForEachCardSet visits
// the sets, and Rank finds a hand again through ColexIndex, so both must number the sets alike.
HandRanking::HandRanking(videopoker::AllGamesRuleBase& ruleList) {
  std::array<videopoker::Card, kDeckSize> deck;
  for (int code = 0; code < kDeckSize; ++code) {
    deck[code] = videopoker::Card(static_cast<videopoker::CardRanks>(RankOf(code)),
                                  static_cast<videopoker::Suits>(SuitOf(code)));
  }
  hands.resize(static_cast<std::size_t>(Choose(kDeckSize, 5)));
  std::array<const videopoker::Card*, 5> hand{};
  std::size_t next = 0;
  ForEachCardSet(5, [&](const int* set) {
    for (int i = 0; i < 5; ++i) hand[i] = &deck[set[i]];
    hands[next++] = static_cast<std::uint8_t>(ruleList.HasWinningHand(hand));
  });
}

videopoker::WinningHand HandRanking::Rank(std::span<const int, 5> codes) const {
  // Sorted in a copy, because the span is read-only and the index is taken from ascending codes.
  std::array<int, 5> sorted{};
  std::copy(codes.begin(), codes.end(), sorted.begin());
  for (int i = 1; i < 5; ++i) {
    for (int j = i; j > 0 && sorted[j - 1] > sorted[j]; --j) std::swap(sorted[j - 1], sorted[j]);
  }
  return AtIndex(ColexIndex(sorted.data(), 5));
}

}  // namespace coach
