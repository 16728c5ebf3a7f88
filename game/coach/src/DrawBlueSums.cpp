// The Draw Blue pay sums of every five-card set, counted on rank patterns.
#include "coach/DrawBlueSums.h"

#include <array>
#include <unordered_map>

#include "coach/CardCodes.h"
#include "coach/Combinations.h"
#include "videopoker/RuleLists.h"

namespace coach {

namespace {

using RankCounts = std::array<int, 13>;  // by rank - 1

// Rank counts as base-5 digits: a key for a multiset of ranks.
std::uint32_t KeyOf(const RankCounts& counts) {
  std::uint32_t key = 0;
  for (int rank = 12; rank >= 0; --rank) key = key * 5 + static_cast<std::uint32_t>(counts[rank]);
  return key;
}

std::uint32_t Power5(int rank) {
  std::uint32_t value = 1;
  for (int i = 0; i < rank; ++i) value *= 5;
  return value;
}

// Calls visit(counts) for every multiset of `cards` ranks with at most four of each.
template <class Visit>
void ForEachRankMultiset(int cards, Visit&& visit) {
  RankCounts counts{};
  auto fill = [&](auto& self, int rank, int left) -> void {
    if (rank == 13) {
      if (left == 0) visit(counts);
      return;
    }
    for (int n = 0; n <= 4 && n <= left; ++n) {
      counts[rank] = n;
      self(self, rank + 1, left - n);
    }
    counts[rank] = 0;
  };
  fill(fill, 0, cards);
}

class SevenCardPatterns {
 public:
  explicit SevenCardPatterns(const HandPays& pays) {
    for (int code = 0; code < kDeckSize; ++code) {
      deck[code] = videopoker::Card(static_cast<videopoker::CardRanks>(RankOf(code)),
                                    static_cast<videopoker::Suits>(SuitOf(code)));
    }
    ForEachRankMultiset(7, [&](const RankCounts& counts) {
      const std::uint32_t key = KeyOf(counts);
      mixedSuits[key] = Credit(pays, counts, false);
      if (Distinct(counts)) oneSuitBonus[RankBits(counts)] = Credit(pays, counts, true) - mixedSuits[key];
    });
  }

  std::int64_t MixedSuits(std::uint32_t key) const { return mixedSuits.at(key); }
  std::int64_t OneSuitBonus(std::uint32_t rankBits) const {
    const auto found = oneSuitBonus.find(rankBits);
    return found == oneSuitBonus.end() ? 0 : found->second;
  }

 private:
  static bool Distinct(const RankCounts& counts) {
    for (int n : counts) {
      if (n > 1) return false;
    }
    return true;
  }
  static std::uint32_t RankBits(const RankCounts& counts) {
    std::uint32_t bits = 0;
    for (int rank = 0; rank < 13; ++rank) bits |= counts[rank] != 0 ? 1u << rank : 0;
    return bits;
  }

  // One hand of these ranks through the rule list: all in one suit, or the cards dealt round the
  // suits in turn (copies of a rank get different suits, and no suit gets more than two).
  std::int64_t Credit(const HandPays& pays, const RankCounts& counts, bool oneSuit) {
    std::array<const videopoker::Card*, 7> hand{};
    int filled = 0;
    for (int rank = 0; rank < 13; ++rank) {
      for (int copy = 0; copy < counts[rank]; ++copy, ++filled) {
        hand[filled] = &deck[(oneSuit ? 0 : filled % 4) * 13 + rank];
      }
    }
    return pays.Of(ruleList.HasWinningHand(hand));
  }

  std::array<videopoker::Card, kDeckSize> deck;
  videopoker::ThreeWayActionDrawBlueRulesStrategies ruleList;
  std::unordered_map<std::uint32_t, std::int64_t> mixedSuits;
  std::unordered_map<std::uint32_t, std::int64_t> oneSuitBonus;  // by rank bits of 7 distinct ranks
};

}  // namespace

std::vector<std::int32_t> DrawBlueFiveCardSums(const HandPays& pays) {
  const SevenCardPatterns patterns(pays);

  // Two more cards on five of these ranks, summed on the mixed-suit pay: it depends on ranks only.
  std::unordered_map<std::uint32_t, std::int64_t> byRanks;
  ForEachRankMultiset(5, [&](const RankCounts& counts) {
    const std::uint32_t key = KeyOf(counts);
    std::int64_t total = 0;
    for (int r = 0; r < 13; ++r) {
      const int leftR = 4 - counts[r];
      for (int s = r; s < 13; ++s) {
        const int leftS = 4 - counts[s];
        const std::int64_t ways = r == s ? leftR * (leftR - 1) / 2 : leftR * leftS;
        if (ways != 0) total += ways * patterns.MixedSuits(key + Power5(r) + Power5(s));
      }
    }
    byRanks[key] = total;
  });
  // A one-suit five-card set adds the bonus of each pair of its suit's other ranks.
  std::unordered_map<std::uint32_t, std::int64_t> oneSuitExtra;

  std::vector<std::int32_t> sums(static_cast<std::size_t>(Choose(kDeckSize, 5)));
  std::size_t next = 0;
  ForEachCardSet(5, [&](const int* set) {
    RankCounts counts{};
    std::uint32_t rankBits = 0;
    bool oneSuit = true;
    for (int i = 0; i < 5; ++i) {
      ++counts[RankOf(set[i]) - 1];
      rankBits |= 1u << (RankOf(set[i]) - 1);
      oneSuit = oneSuit && SuitOf(set[i]) == SuitOf(set[0]);
    }
    std::int64_t total = byRanks.at(KeyOf(counts));
    if (oneSuit) {
      auto [found, fresh] = oneSuitExtra.try_emplace(rankBits, 0);
      if (fresh) {
        for (int r = 0; r < 13; ++r) {
          for (int s = r + 1; s < 13; ++s) {
            const std::uint32_t pair = (1u << r) | (1u << s);
            if ((rankBits & pair) == 0) found->second += patterns.OneSuitBonus(rankBits | pair);
          }
        }
      }
      total += found->second;
    }
    sums[next++] = static_cast<std::int32_t>(total);
  });
  return sums;
}

}  // namespace coach
