// Dealer hands are counted by card removal: the hands that avoid the player's five cards are
// all hands, less those holding one of them, plus those holding two, and so on over the 32
// subsets. Hands holding none, one or two given cards are read from prefix counts by rank;
// those holding three or four are walked (1,176 and 48 of them).
#include "coach/TableCoach.h"

#include <algorithm>
#include <array>
#include <bit>
#include <thread>

namespace coach {
namespace {

constexpr int kCards = 52;

constexpr auto kBinomial = [] {
  std::array<std::array<std::int32_t, 6>, kCards + 1> c{};
  for (int n = 0; n <= kCards; ++n) {
    c[n][0] = 1;
    for (int k = 1; k <= 5 && k <= n; ++k) c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
  }
  return c;
}();

// Index of a set of cards given in ascending order, among all sets of its size.
std::int32_t Colex(const TableCard* sorted, int size) {
  std::int32_t index = 0;
  for (int i = 0; i < size; ++i) index += kBinomial[sorted[i]][i + 1];
  return index;
}

TableHand SortedCopy(TableHand cards) {
  std::sort(cards.begin(), cards.end());
  return cards;
}

template <class Visit>
void ForEachHand(Visit&& visit) {
  TableHand h{};
  for (h[4] = 4; h[4] < kCards; ++h[4])
    for (h[3] = 3; h[3] < h[4]; ++h[3])
      for (h[2] = 2; h[2] < h[3]; ++h[2])
        for (h[1] = 1; h[1] < h[2]; ++h[1])
          for (h[0] = 0; h[0] < h[1]; ++h[0]) visit(h);
}

// Turns counts held one place up into the number of entries below each rank, in place.
template <class T>
void PrefixSums(T* counts, std::int32_t ranks) {
  for (std::int32_t r = 1; r <= ranks; ++r) counts[r] = static_cast<T>(counts[r] + counts[r - 1]);
}

// Twice the net result per unit of Ante over all dealer hands, so every sum is an integer
// (the flush's Super Bonus factor is 2.5).
struct Numerators {
  std::int64_t fold2 = 0;
  std::int64_t play1x2 = 0;
  std::int64_t play3x2 = 0;
  bool triple = false;
  std::int64_t queens2 = 0;  // the Queens Up bet's net per unit, over the same hands
};

Numerators NetOf(std::int32_t key, const DealerCounts& c) {
  const std::int64_t n = TableCoach::kDealerHands;
  Numerators out;
  const double super = TableHandKey::SuperFactor(key);
  // Below a straight the Super Bonus is lost when the dealer qualifies and wins, else pushed.
  const std::int64_t super2 = super > 0 ? static_cast<std::int64_t>(2 * (super - 1)) * n : -2 * c.dealerWins;
  const std::int64_t wonLost = c.playerWins - c.dealerWins;
  out.fold2 = -4 * n;
  out.play1x2 = 2 * 2 * wonLost + super2;
  out.play3x2 = 2 * 4 * wonLost + super2;
  out.triple = TableHandKey::AllowsTriplePlay(key);
  const std::int32_t queens = TableHandKey::QueensFactor(key);
  out.queens2 = 2 * (queens > 0 ? queens - 1 : -1) * n;
  return out;
}

std::int64_t BestOf(const Numerators& v) {
  std::int64_t best = std::max(v.fold2, v.play1x2);
  return v.triple ? std::max(best, v.play3x2) : best;
}

// The least colex index of the hand over the 24 ways of renaming its suits.
std::int32_t SuitCanonical(const TableHand& cards) {
  std::array<int, 4> perm{0, 1, 2, 3};
  std::int32_t least = -1;
  do {
    TableHand renamed{};
    for (int i = 0; i < 5; ++i) renamed[i] = perm[cards[i] / 13] * 13 + cards[i] % 13;
    std::sort(renamed.begin(), renamed.end());
    std::int32_t index = Colex(renamed.data(), 5);
    if (least < 0 || index < least) least = index;
  } while (std::next_permutation(perm.begin(), perm.end()));
  return least;
}

}  // namespace

TableChoice TableAdvice::Best() const {
  TableChoice best = play1 > fold ? TableChoice::Play1 : TableChoice::Fold;
  if (play3 && *play3 > ValueOf(best)) best = TableChoice::Play3;
  return best;
}

double TableAdvice::ValueOf(TableChoice choice) const {
  switch (choice) {
    case TableChoice::Fold: return fold;
    case TableChoice::Play1: return play1;
    case TableChoice::Play3: return play3.value_or(-4.0);
  }
  return fold;
}

const TableCoach& TableCoach::Instance() {
  static const TableCoach coach;
  return coach;
}

TableCoach::TableCoach() : rankOfHand_(kPlayerHands) {
  std::vector<std::int32_t> keyOfHand(kPlayerHands);
  ForEachHand([&](const TableHand& h) { keyOfHand[Colex(h.data(), 5)] = TableHandKey::Of(h); });
  keyOfRank_ = keyOfHand;
  std::sort(keyOfRank_.begin(), keyOfRank_.end());
  keyOfRank_.erase(std::unique(keyOfRank_.begin(), keyOfRank_.end()), keyOfRank_.end());
  rankCount_ = static_cast<std::int32_t>(keyOfRank_.size());
  for (std::size_t i = 0; i < keyOfHand.size(); ++i)
    rankOfHand_[i] = static_cast<std::uint16_t>(
        std::lower_bound(keyOfRank_.begin(), keyOfRank_.end(), keyOfHand[i]) - keyOfRank_.begin());
  firstQualifying_ = static_cast<std::int32_t>(
      std::find_if(keyOfRank_.begin(), keyOfRank_.end(), TableHandKey::Qualifies) - keyOfRank_.begin());

  const std::size_t stride = static_cast<std::size_t>(rankCount_) + 1;
  below0_.assign(stride, 0);
  below1_.assign(kCards * stride, 0);
  below2_.assign(static_cast<std::size_t>(kBinomial[kCards][2]) * stride, 0);
  ForEachHand([&](const TableHand& h) {
    const std::size_t up = rankOfHand_[Colex(h.data(), 5)] + 1u;
    ++below0_[up];
    for (int i = 0; i < 5; ++i) {
      ++below1_[h[i] * stride + up];
      for (int j = i + 1; j < 5; ++j) {
        const TableCard pair[2] = {h[i], h[j]};
        ++below2_[Colex(pair, 2) * stride + up];
      }
    }
  });
  PrefixSums(below0_.data(), rankCount_);
  for (int c = 0; c < kCards; ++c) PrefixSums(&below1_[c * stride], rankCount_);
  for (std::int32_t p = 0; p < kBinomial[kCards][2]; ++p) PrefixSums(&below2_[p * stride], rankCount_);
}

std::int32_t TableCoach::RankOf(const TableHand& sortedCards) const {
  return rankOfHand_[Colex(sortedCards.data(), 5)];
}

void TableCoach::CountCompletions(const TableCard* held, int size, const std::int32_t (&limits)[3],
                                  std::int64_t (&below)[3]) const {
  std::uint64_t heldMask = 0;
  for (int i = 0; i < size; ++i) heldMask |= 1ull << held[i];
  const auto count = [&](std::array<TableCard, 5> hand) {
    std::sort(hand.begin(), hand.end());
    const std::int32_t rank = RankOf(hand);
    for (int l = 0; l < 3; ++l) below[l] += rank < limits[l] ? 1 : 0;
  };
  std::array<TableCard, 5> hand{};
  std::copy(held, held + size, hand.begin());
  for (TableCard x = 0; x < kCards; ++x) {
    if (heldMask >> x & 1) continue;
    hand[size] = x;
    if (size == 4) {
      count(hand);
      continue;
    }
    for (TableCard y = x + 1; y < kCards; ++y) {
      if (heldMask >> y & 1) continue;
      hand[4] = y;
      count(hand);
    }
  }
}

DealerCounts TableCoach::CountDealerHands(const TableHand& player) const {
  const TableHand p = SortedCopy(player);
  const std::int32_t own = RankOf(p);
  const std::int32_t limits[3] = {firstQualifying_, own, own + 1};
  std::int64_t avoiding[3] = {0, 0, 0};  // dealer hands without the player's cards, below each limit
  const std::size_t stride = static_cast<std::size_t>(rankCount_) + 1;
  for (unsigned subset = 0; subset < 32; ++subset) {
    TableCard held[5];
    int size = 0;
    for (int i = 0; i < 5; ++i)
      if (subset >> i & 1) held[size++] = p[i];
    std::int64_t below[3] = {0, 0, 0};
    for (int l = 0; l < 3; ++l) {
      const auto limit = static_cast<std::size_t>(limits[l]);
      if (size == 0) below[l] = below0_[limit];
      if (size == 1) below[l] = below1_[held[0] * stride + limit];
      if (size == 2) below[l] = below2_[Colex(held, 2) * stride + limit];
      if (size == 5) below[l] = own < limits[l] ? 1 : 0;
    }
    if (size == 3 || size == 4) CountCompletions(held, size, limits, below);
    const int sign = std::popcount(subset) % 2 ? -1 : 1;
    for (int l = 0; l < 3; ++l) avoiding[l] += sign * below[l];
  }
  const std::int64_t belowQualifying = avoiding[0], belowOwn = avoiding[1], upToOwn = avoiding[2];
  DealerCounts c;
  c.notQualified = belowQualifying;
  c.playerWins = std::max<std::int64_t>(0, belowOwn - belowQualifying);
  c.dealerWins = kDealerHands - std::max(upToOwn, belowQualifying);
  c.ties = kDealerHands - c.notQualified - c.playerWins - c.dealerWins;
  return c;
}

TableAdvice TableCoach::Advise(const TableHand& player, double queens) const {
  const std::int32_t key = keyOfRank_[RankOf(SortedCopy(player))];
  const Numerators v = NetOf(key, CountDealerHands(player));
  const double scale = 2.0 * static_cast<double>(kDealerHands);
  const double side = queens * static_cast<double>(v.queens2) / scale;
  TableAdvice advice;
  advice.fold = static_cast<double>(v.fold2) / scale + side;
  advice.play1 = static_cast<double>(v.play1x2) / scale + side;
  if (v.triple) advice.play3 = static_cast<double>(v.play3x2) / scale + side;
  return advice;
}

TableEdges TableCoach::Edges(int threads) const {
  // Renaming suits changes no value, so each class of hands alike up to suits is valued once.
  std::vector<std::int32_t> weight(kPlayerHands, 0);
  ForEachHand([&](const TableHand& h) { ++weight[SuitCanonical(h)]; });
  std::vector<TableHand> classes;
  std::vector<std::int32_t> classWeight;
  ForEachHand([&](const TableHand& h) {
    const std::int32_t w = weight[Colex(h.data(), 5)];
    if (w == 0) return;
    classes.push_back(h);
    classWeight.push_back(w);
  });

  threads = std::max(1, threads);
  std::vector<std::int64_t> best(threads, 0);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (std::size_t i = t; i < classes.size(); i += threads) {
        const std::int32_t key = keyOfRank_[RankOf(classes[i])];
        const Numerators v = NetOf(key, CountDealerHands(classes[i]));
        best[t] += classWeight[i] * BestOf(v);
      }
    });
  }
  for (auto& worker : workers) worker.join();
  std::int64_t bestSum = 0;
  for (std::int64_t part : best) bestSum += part;
  const double scale = 2.0 * static_cast<double>(kDealerHands) * static_cast<double>(kPlayerHands);
  const double mainNet = static_cast<double>(bestSum) / scale;
  const double queensNet = -QueensUpEdge();
  return TableEdges{-mainNet / 2.0, -queensNet, -(mainNet + queensNet) / 3.0};
}

double TableCoach::QueensUpEdge() const {
  std::int64_t net = 0;
  for (std::uint16_t rank : rankOfHand_) {
    const std::int32_t factor = TableHandKey::QueensFactor(keyOfRank_[rank]);
    net += factor > 0 ? factor - 1 : -1;
  }
  return -static_cast<double>(net) / static_cast<double>(kPlayerHands);
}

}  // namespace coach
