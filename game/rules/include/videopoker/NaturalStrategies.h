// Hand patterns of ordinary poker that every machine shares (royal flush down to a pair), with the
// deuce counted as a plain 2. Corners that differ from textbook poker: a straight flush is ace-low
// only, and a one-suit hand is never a plain straight.
#pragma once

#include <bit>

#include "videopoker/IHandEvaluationStrategy.h"
#include "videopoker/WinningHand.h"

namespace videopoker {

// Five or seven cards: one suit holding A, 10, J, Q and K.
class RoyalFlushStrategy final : public HandStrategy<RoyalFlushStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::RoyalFlush;
  bool Matches(const HandFeatures& f, Hand) { return f.SameSuit() && f.HasAll(rankmask::kAceHighSet); }
  std::string GetHandName() const override;
};

// One suit, and five sorted ranks each one above the last (ace low only: A-2-3-4-5 counts,
// 10-J-Q-K-A does not).
class StraightFlushStrategy final : public HandStrategy<StraightFlushStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::StraightFlush;
  bool Matches(const HandFeatures& f, Hand) { return f.HasRunOfFive() && f.SameSuit(); }
  std::string GetHandName() const override;
};

// Some rank occurs exactly four times.
class FourOfAKindStrategy final : public HandStrategy<FourOfAKindStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::FourOfAKind;
  bool Matches(const HandFeatures& f, Hand) { return f.Exactly(4) != 0; }
  std::string GetHandName() const override;
};

// Five or seven cards: some rank at least three times and another at least twice (2-2-2-K-K counts).
class FullHouseStrategy final : public HandStrategy<FullHouseStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::FullHouse;
  bool Matches(const HandFeatures& f, Hand) {
    // The three-of rank is itself among the pair-or-better ranks, so another one must be there too.
    return f.AtLeast(3) != 0 && BitCount(f.AtLeast(2)) >= 2;
  }
  std::string GetHandName() const override;
};

// Every card of one suit.
class FlushStrategy final : public HandStrategy<FlushStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::Flush;
  bool Matches(const HandFeatures& f, Hand) { return f.SameSuit(); }
  std::string GetHandName() const override;
};

// Not one suit, and: A-10-J-Q-K, or A-2-3-4-5, or every sorted step +1. Fewer than two cards: false.
class StraightStrategy final : public HandStrategy<StraightStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::Straight;
  bool Matches(const HandFeatures& f, Hand) {
    if (f.SameSuit() || f.CardCount() < 2) return false;
    return f.HasAll(rankmask::kAceHighSet) || f.HasAll(rankmask::kWheelSet) || f.SortedBreaks() == 0;
  }
  std::string GetHandName() const override;
};

// Five or seven cards: some rank at least three times.
class ThreeOfAKindStrategy final : public HandStrategy<ThreeOfAKindStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::ThreeOfAKind;
  bool Matches(const HandFeatures& f, Hand) { return f.AtLeast(3) != 0; }
  std::string GetHandName() const override;
};

// Exactly two ranks occur exactly twice.
class DoublePairStrategy final : public HandStrategy<DoublePairStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::DoublePair;
  bool Matches(const HandFeatures& f, Hand) { return BitCount(f.Exactly(2)) == 2; }
  std::string GetHandName() const override;
};

// One of J, Q, K, A occurs exactly twice (three jacks do not count).
class JacksOrBetterStrategy final : public HandStrategy<JacksOrBetterStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::JacksOrBetter;
  bool Matches(const HandFeatures& f, Hand) { return (f.Exactly(2) & rankmask::kJackToAce) != 0; }
  std::string GetHandName() const override;
};

// Exactly one rank among 3..10 occurs exactly twice (a pair of 2s does not count).
class PairThreeToTenStrategy final : public HandStrategy<PairThreeToTenStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::PairThreeToTen;
  int resultPairRank = 1;  // the paired rank

  bool Matches(const HandFeatures& f, Hand) {
    resultPairRank = 1;
    const std::uint32_t pairs = f.Exactly(2) & rankmask::kThreeToTen;
    if (BitCount(pairs) != 1) return false;
    resultPairRank = std::countr_zero(pairs);
    return true;
  }
  std::string GetHandName() const override;
};

}  // namespace videopoker
