// Exact play-or-fold advice at the table: for the player's five cards, the expected result of
// folding, of playing 1× and of playing 3× over every five-card dealer hand that the other 47
// cards can make, and the exact house edges of the table's bets under the best play. Values
// are the net result per unit of Ante, with the Super Bonus equal to the Ante as the table
// places it; the deal is taken as unbiased.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "coach/TableHandKey.h"

namespace coach {

enum class TableChoice { Fold, Play1, Play3 };

struct TableAdvice {
  double fold = 0;
  double play1 = 0;
  std::optional<double> play3;  // only when the hand allows a 3× play

  TableChoice Best() const;
  double ValueOf(TableChoice choice) const;
};

// How the 1,533,939 dealer hands of one deal fall against the player's hand.
struct DealerCounts {
  std::int64_t notQualified = 0;
  std::int64_t playerWins = 0;  // the dealer qualifies and the player's hand is higher
  std::int64_t ties = 0;        // the dealer qualifies and the hands are equal
  std::int64_t dealerWins = 0;  // the dealer qualifies and the dealer's hand is higher
};

// House edges: the expected loss as a share of the starting bets, under the best play.
struct TableEdges {
  double anteSuper = 0;  // per unit of Ante plus Super Bonus (two units)
  double queensUp = 0;   // per unit of Queens Up
  double round = 0;      // Ante, Super Bonus and Queens Up of one unit each (three units)
};

class TableCoach {
 public:
  // The coach with its tables, built on first use (about 20 MB, a fraction of a second).
  static const TableCoach& Instance();

  // `queens` is the Queens Up bet in units of the Ante (0 for none).
  TableAdvice Advise(const TableHand& player, double queens = 0) const;
  DealerCounts CountDealerHands(const TableHand& player) const;
  // Every player hand, spread over `threads` threads.
  TableEdges Edges(int threads) const;
  // The Queens Up bet's house edge alone: it depends on the player's hand only.
  double QueensUpEdge() const;

  // What Edges() gives, kept so that screens need not spend seconds on it; a test recomputes it.
  static constexpr TableEdges kKnownEdges{0.103697503740, 0.053175116200, 0.086856707893};

  static constexpr std::int64_t kDealerHands = 1533939;  // five of the 47 unseen cards
  static constexpr std::int64_t kPlayerHands = 2598960;  // five of 52

 private:
  TableCoach();

  std::int32_t RankOf(const TableHand& sortedCards) const;
  // Hands holding every card of `held` (sorted, three or four cards) below each limit.
  void CountCompletions(const TableCard* held, int size, const std::int32_t (&limits)[3],
                        std::int64_t (&below)[3]) const;

  std::vector<std::uint16_t> rankOfHand_;  // dense rank of every hand, by its colex index
  std::int32_t rankCount_ = 0;
  std::int32_t firstQualifying_ = 0;  // every hand ranked below it fails to qualify
  std::vector<std::int32_t> keyOfRank_;
  // Hands below each rank: all of them, those holding one card, those holding two.
  std::vector<std::uint32_t> below0_;
  std::vector<std::uint32_t> below1_;
  std::vector<std::uint16_t> below2_;
};

}  // namespace coach
