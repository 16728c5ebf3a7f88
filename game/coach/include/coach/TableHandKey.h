// The table game's four-card ranking of a five-card hand folded into one number, so that two
// hands compare as their keys do: the class first, then the ranks the table compares within
// the class. The coach ranks millions of hands with it; the table's own ranking stays the
// authority, and the tests check this key against it on every five-card hand.
#pragma once

#include <array>
#include <cstdint>

namespace coach {

// A card of the table: 13 × suit + rank − 2 (spades 2 is 0, clubs ace 51), the table's
// picture number.
using TableCard = std::int32_t;
using TableHand = std::array<TableCard, 5>;

// The hand classes in the table's order, lowest first.
enum class TableClass : std::int32_t {
  HighCard,
  Pair,
  TwoPair,
  Straight,
  Flush,
  ThreeOfAKind,
  StraightFlush,
  FourOfAKind
};

class TableHandKey {
 public:
  // The table's card for a coach card code (coach/CardCodes.h, ace low).
  static TableCard FromCardCode(int code);

  // The key of five different cards in any order. A higher key beats a lower one; equal keys
  // tie.
  static std::int32_t Of(const TableHand& cards);

  static TableClass ClassOf(std::int32_t key);
  // The rank the class is built on: the pair's or the three's, the four's; 0 for other classes.
  static std::int32_t PrimaryRankOf(std::int32_t key);
  // The highest rank the table compares (the first tie-break rank).
  static std::int32_t TopRankOf(std::int32_t key);

  // The dealer qualifies with a pair or better, or with a king or an ace.
  static bool Qualifies(std::int32_t key);
  // The Queens Up factor, stake included (a pair counts from queens up); -1 when it loses.
  static std::int32_t QueensFactor(std::int32_t key);
  // The Super Bonus factor, stake included; -1 below a straight.
  static double SuperFactor(std::int32_t key);
  // Play 3× is open from a pair of aces up.
  static bool AllowsTriplePlay(std::int32_t key);
};

}  // namespace coach
