// Seven-card patterns of the Three Way Action "Draw Blue" stage. Its straights are loose on
// purpose: besides A-10-J-Q-K and A-2-3-4-5, seven sorted ranks with at most two breaks (a gap or a
// repeated rank) qualify, even without five ranks in a row.
#pragma once

#include <bit>

#include "videopoker/BonusQuadStrategies.h"
#include "videopoker/IHandEvaluationStrategy.h"
#include "videopoker/WinningHand.h"

namespace videopoker {

namespace sevencard {
// The rank rule shared by the seven-card straight and straight flush.
inline bool LooseStraightRanks(const HandFeatures& f) {
  return f.HasAll(rankmask::kAceHighSet) || f.HasAll(rankmask::kWheelSet) || f.SortedBreaks() < 3;
}
}  // namespace sevencard

// Four aces and one of 2, 3, 4 exactly three times.
class FourAcesThree234Strategy final : public HandStrategy<FourAcesThree234Strategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::FourAcesThree234;
  int resultRank = 1;  // the three-of rank: 2, else 3, else 4

  bool Matches(const HandFeatures& f, Hand) {
    resultRank = 1;
    const std::uint32_t threes = f.Exactly(3) & rankmask::kTwoToFour;
    if (f.Count(1) != 4 || threes == 0) return false;
    resultRank = std::countr_zero(threes);
    return true;
  }
  std::string GetHandName() const override;
};

// Four 2s, 3s or 4s and one of A, 2, 3, 4 exactly three times.
class Four234ThreeA234Strategy final : public HandStrategy<Four234ThreeA234Strategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::Four234ThreeA234;
  int resulFourtRank = 1;   // the four-of rank: 2, else 3, else 4
  int resulThreetRank = 1;  // the three-of rank: 2, else 3, else 4, else 1 for aces

  bool Matches(const HandFeatures& f, Hand) {
    resulFourtRank = 1;
    resulThreetRank = 1;
    const std::uint32_t fours = f.Exactly(4) & rankmask::kTwoToFour;
    const std::uint32_t threes = f.Exactly(3) & rankmask::kAceToFour;
    if (fours == 0 || threes == 0) return false;
    resulFourtRank = std::countr_zero(fours);
    const std::uint32_t lowThrees = threes & rankmask::kTwoToFour;
    resulThreetRank = lowThrees != 0 ? std::countr_zero(lowThrees) : 1;
    return true;
  }
  std::string GetHandName() const override;
};

// One suit, and the sorted ranks one run over all the cards (ace low).
class SevenCardStraightFlushStrategy final : public HandStrategy<SevenCardStraightFlushStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::SevenCardStraightFlush;
  bool Matches(const HandFeatures& f, Hand) { return f.SortedBreaks() == 0 && f.SameSuit(); }
  std::string GetHandName() const override;
};

// Some rank exactly four times and some rank exactly three times.
class FourOfAKindThreeOfAKindStrategy final : public HandStrategy<FourOfAKindThreeOfAKindStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::FourOfAKindThreeOfAKind;
  bool Matches(const HandFeatures& f, Hand) { return f.Exactly(4) != 0 && f.Exactly(3) != 0; }
  std::string GetHandName() const override;
};

// One suit and the loose straight rank rule; yields the five-card StraightFlush.
class StraightFlushwithSevenCardsStrategy final : public HandStrategy<StraightFlushwithSevenCardsStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::StraightFlush;
  bool Matches(const HandFeatures& f, Hand) { return f.SameSuit() && sevencard::LooseStraightRanks(f); }
  std::string GetHandName() const override;
};

// Some suit holds at least seven cards.
class FlushwithSevenCardsStrategy final : public HandStrategy<FlushwithSevenCardsStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::FlushwithSevenCards;
  bool Matches(const HandFeatures& f, Hand) { return f.SomeSuitHasAtLeast(7); }
  std::string GetHandName() const override;
};

// Exactly two of J, Q, K, A occur exactly twice each (other pairs are ignored).
class DoublePairJAUpStrategy final : public HandStrategy<DoublePairJAUpStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::DoublePairJAUp;
  bool Matches(const HandFeatures& f, Hand) { return BitCount(f.Exactly(2) & rankmask::kJackToAce) == 2; }
  std::string GetHandName() const override;
};

// Not one suit and the loose straight rank rule; fewer than two cards: false. Yields Straight.
class StraightwithSevenCardsStrategy final : public HandStrategy<StraightwithSevenCardsStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::Straight;
  bool Matches(const HandFeatures& f, Hand) {
    return !f.SameSuit() && f.CardCount() >= 2 && sevencard::LooseStraightRanks(f);
  }
  std::string GetHandName() const override;
};

}  // namespace videopoker
