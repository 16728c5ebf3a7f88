// Deuces Wild hand patterns: the deuces count as wild and are left out of the rank counts and suit
// checks ("natural" cards are the non-deuces). Each test is the machine's own counting rule; none
// is general wild-card poker (for example the wild straight flush has no 10-to-ace window, while
// the wild straight has one).
#pragma once

#include <array>
#include <cstdint>

#include "videopoker/IHandEvaluationStrategy.h"
#include "videopoker/WinningHand.h"

namespace videopoker {

namespace deuceswild {

// For a mask of natural ranks (bits 1..13), which window counts occur: bit k is set when some
// five-rank window holds exactly k of the ranks. Ace-low windows start at ranks 1..9 (A-5 ... 9-K);
// ace-high windows run 2-6 ... 10-A, the ace taking the place above the king.
constexpr std::array<std::uint8_t, 1 << 13> MakeWindowCountTable(bool aceHigh) {
  std::array<std::uint8_t, 1 << 13> table{};
  for (std::uint32_t index = 0; index < table.size(); ++index) {
    const std::uint32_t ranks = index << 1;
    const std::uint32_t places = aceHigh ? (ranks & ~rankmask::Of(1)) | ((ranks & rankmask::Of(1)) << 13) : ranks;
    for (int start = aceHigh ? 2 : 1; start <= (aceHigh ? 10 : 9); ++start) {
      table[index] |= static_cast<std::uint8_t>(1u << BitCount((places >> start) & rankmask::kFiveWide));
    }
  }
  return table;
}

inline constexpr auto kAceLowWindowCounts = MakeWindowCountTable(false);
inline constexpr auto kAceHighWindowCounts = MakeWindowCountTable(true);

// Some window of that kind holds exactly k of the natural ranks.
inline bool SomeWindowHolds(const std::array<std::uint8_t, 1 << 13>& table, std::uint32_t naturals, int k) {
  return ((table[(naturals >> 1) & (table.size() - 1)] >> k) & 1) != 0;
}

}  // namespace deuceswild

// Four deuces.
class FourDeucesStrategy final : public HandStrategy<FourDeucesStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::FourDeuces;
  bool Matches(const HandFeatures& f, Hand) { return f.Deuces() == 4; }
  std::string GetHandName() const override;
};

// One deuce; exactly four of A, K, Q, J, 10 present; the first card of each of those ranks, in hand
// order, all of one suit. The deuce's own suit plays no part.
class RoyalFlushDeuceStrategy final : public HandStrategy<RoyalFlushDeuceStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::WildRoyalFlush;
  bool Matches(const HandFeatures& f, Hand cards) {
    if (f.Deuces() != 1 || BitCount(f.Present() & rankmask::kAceHighSet) != 4) return false;
    return FirstRoyalCardsShareSuit(cards);
  }
  std::string GetHandName() const override;

 private:
  static bool FirstRoyalCardsShareSuit(Hand cards);
};

// One deuce and a natural rank four times.
class FiveOfAKindStrategy final : public HandStrategy<FiveOfAKindStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::FiveOfAKind;
  bool Matches(const HandFeatures& f, Hand) { return f.Deuces() == 1 && f.NaturalExactly(4) != 0; }
  std::string GetHandName() const override;
};

// Deuces plus one natural rank make four: 1 deuce and a rank three times, 2 and a rank exactly
// twice, or 3 and a rank once.
class FourOfAKindDeuceStrategy final : public HandStrategy<FourOfAKindDeuceStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::FourOfAKindDeuce;
  bool Matches(const HandFeatures& f, Hand) {
    const int deuces = f.Deuces();
    return deuces >= 1 && deuces <= 3 && f.NaturalExactly(4 - deuces) != 0;
  }
  std::string GetHandName() const override;
};

// One deuce and exactly two natural pairs, or two deuces and exactly one natural pair.
class FullHouseDeuceStrategy final : public HandStrategy<FullHouseDeuceStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::FullHouseDeuce;
  bool Matches(const HandFeatures& f, Hand) {
    const int deuces = f.Deuces();
    const int pairs = BitCount(f.NaturalExactly(2));
    return (deuces == 1 && pairs == 2) || (deuces == 2 && pairs == 1);
  }
  std::string GetHandName() const override;
};

// Naturals of one suit (at least one), and a five-rank window with the ace low (A-5 ... 9-K, no
// 10-A) holding 5 - d natural ranks, for d = 1, 2 or 3 deuces.
class StraightFlushDeuceStrategy final : public HandStrategy<StraightFlushDeuceStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::StraightFlushDeuce;
  bool Matches(const HandFeatures& f, Hand) {
    const int deuces = f.Deuces();
    if (deuces < 1 || deuces > 3 || !f.NaturalSameSuit() || f.CardCount() - deuces < 1) return false;
    return deuceswild::SomeWindowHolds(deuceswild::kAceLowWindowCounts, f.NaturalPresent(), 5 - deuces);
  }
  std::string GetHandName() const override;
};

// One deuce and four, or two deuces and three, natural ranks inside a window of five ranks with the
// ace high (2-6 ... 10-A); or the ace-low straight: one deuce with A, 3, 4, 5, or two deuces with
// the ace and two of 3, 4, 5.
class StraightDeuceStrategy final : public HandStrategy<StraightDeuceStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::StraightDeuce;
  bool Matches(const HandFeatures& f, Hand) {
    const int deuces = f.Deuces();
    if (deuces != 1 && deuces != 2) return false;
    const std::uint32_t naturals = f.NaturalPresent();
    if (deuceswild::SomeWindowHolds(deuceswild::kAceHighWindowCounts, naturals, 5 - deuces)) return true;
    if ((naturals & rankmask::Of(1)) == 0) return false;
    const int lowRanks = BitCount(naturals & (rankmask::Of(3) | rankmask::Of(4) | rankmask::Of(5)));
    return (deuces == 1 && lowRanks == 3) || (deuces == 2 && lowRanks >= 2);
  }
  std::string GetHandName() const override;
};

// Two deuces, no natural pair and no five natural ranks in a row (ace low); or one deuce and exactly
// one natural rank occurring twice or more.
class ThreeOfAKindDeuceStrategy final : public HandStrategy<ThreeOfAKindDeuceStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::ThreeOfAKindDeuce;
  bool Matches(const HandFeatures& f, Hand) {
    const int deuces = f.Deuces();
    const int pairedRanks = BitCount(f.AtLeast(2) & ~rankmask::kDeuce);
    if (deuces == 1) return pairedRanks == 1;
    if (deuces != 2 || pairedRanks != 0) return false;
    const std::uint32_t n = f.NaturalPresent();
    const bool fiveInRow = (n & (n >> 1) & (n >> 2) & (n >> 3) & (n >> 4)) != 0;
    return !fiveInRow;
  }
  std::string GetHandName() const override;
};

// At least one deuce and some suit with at least four natural cards.
class FlushDeuceStrategy final : public HandStrategy<FlushDeuceStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::FlushDeuce;
  bool Matches(const HandFeatures& f, Hand) { return f.Deuces() >= 1 && f.SomeSuitHasAtLeastNatural(4); }
  std::string GetHandName() const override;
};

}  // namespace videopoker
