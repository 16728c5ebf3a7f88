// Four-of-a-kind patterns of the bonus machines (Double Double Bonus and Three Way Action), split
// by the rank of the four and, for aces and low fours, by a kicker of A, 2, 3 or 4.
#pragma once

#include <bit>

#include "videopoker/IHandEvaluationStrategy.h"
#include "videopoker/WinningHand.h"

namespace videopoker {

namespace rankmask {
constexpr std::uint32_t kAceToFour = Of(1) | Of(2) | Of(3) | Of(4);
}

// Four aces and at least one card of rank 2, 3 or 4.
class FourAcesWithAny234Strategy final : public HandStrategy<FourAcesWithAny234Strategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::FourAcesWithAny234;
  int fifthCardRank = 1;  // rank of the last 2, 3 or 4 in hand order

  bool Matches(const HandFeatures& f, Hand cards) {
    if (f.Count(1) != 4 || (f.Present() & rankmask::kTwoToFour) == 0) return false;
    for (const Card* card : cards) {
      const int rank = static_cast<int>(card->rank);
      if (rank >= 2 && rank <= 4) fifthCardRank = rank;
    }
    return true;
  }
  std::string GetHandName() const override;
};

// Four 2s, 3s or 4s (tested in that order; that rank is excludeRank) and a kicker: a card of rank
// A, 2, 3 or 4 other than excludeRank, the first such card in hand order.
class Four2s3s4swithAce234Strategy final : public HandStrategy<Four2s3s4swithAce234Strategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::Four2s3s4swithAce234;
  int excludeRank = 1;    // rank of the four: 2, 3 or 4
  int fifthCardRank = 1;  // the kicker's rank, 1 for an ace

  bool Matches(const HandFeatures& f, Hand cards) {
    excludeRank = 1;
    fifthCardRank = 1;
    const std::uint32_t fours = f.Exactly(4) & rankmask::kTwoToFour;
    if (fours == 0) return false;
    excludeRank = std::countr_zero(fours);
    if ((f.Present() & rankmask::kAceToFour & ~rankmask::Of(excludeRank)) == 0) return false;
    for (const Card* card : cards) {
      const int rank = static_cast<int>(card->rank);
      if (rank >= 1 && rank <= 4 && rank != excludeRank) {
        fifthCardRank = rank;
        break;
      }
    }
    return true;
  }
  std::string GetHandName() const override;
};

// Five or seven cards: four aces, any other card.
class FourAcesStrategy final : public HandStrategy<FourAcesStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::FourAces;
  bool Matches(const HandFeatures& f, Hand) { return f.Count(1) == 4; }
  std::string GetHandName() const override;
};

// Five or seven cards: four 2s, else four 3s, else four 4s, any other card.
class Four2s3s4sStrategy final : public HandStrategy<Four2s3s4sStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::Four2s3s4s;
  int twoCount = 0;
  int threeCount = 0;
  int fourCount = 0;
  int fifthCardRank = 1;  // the rank of the four: 2, 3 or 4

  bool Matches(const HandFeatures& f, Hand) {
    fifthCardRank = 1;
    twoCount = f.Count(2);
    threeCount = f.Count(3);
    fourCount = f.Count(4);
    if (twoCount == 4) {
      fifthCardRank = 2;
    } else if (threeCount == 4) {
      fifthCardRank = 3;
    } else if (fourCount == 4) {
      fifthCardRank = 4;
    }
    return fifthCardRank != 1;
  }
  std::string GetHandName() const override;
};

// Five or seven cards: some rank from 5 to K exactly four times; the lowest such rank is taken.
class Four5sThroughKsStrategy final : public HandStrategy<Four5sThroughKsStrategy> {
 public:
  static constexpr WinningHand kWinningHand = WinningHand::Four5sThroughKs;
  int resultCardRank = 1;

  bool Matches(const HandFeatures& f, Hand) {
    resultCardRank = 1;
    const std::uint32_t fours = f.Exactly(4) & rankmask::kFiveToKing;
    if (fours == 0) return false;
    resultCardRank = std::countr_zero(fours);
    return true;
  }
  std::string GetHandName() const override;
};

}  // namespace videopoker
