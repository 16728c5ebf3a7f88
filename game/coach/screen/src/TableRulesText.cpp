// The rules text of the table, its pay ladders written from the table's own factors.
#include "coachscreen/TableRulesText.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "coach/TableCoach.h"
#include "coachscreen/TableHintPanel.h"
#include "crazy4/HandClasses.h"

namespace coach {
namespace {

// A factor that includes the stake, as the odds players read: 2.5 is "3 to 2", 31 "30 to 1".
std::string Odds(double factor) {
  // The factor counts the returned stake, so one unit comes off to leave the win: 31 becomes 30,
  // and 2.5 becomes 1.5.
  const double win = factor - 1.0;
  char text[32];
  // A whole win is quoted against 1. Any other is doubled and quoted against 2, so 1.5 prints as 3
  // to 2. This is exact for halves only, since %.0f rounds whatever fraction is left.
  if (win == std::floor(win)) std::snprintf(text, sizeof text, "%.0f to 1", win);
  else std::snprintf(text, sizeof text, "%.0f to 2", win * 2);
  return text;
}

// Writes the rungs in the order given, with a comma before each one but the first. Factors 5 for a
// flush and 4 for a straight give "flush 4 to 1, straight 3 to 1". An empty list gives empty text.
std::string Ladder(std::initializer_list<std::pair<const char*, double>> rungs) {
  std::string text;
  for (const auto& [hand, factor] : rungs) text += (text.empty() ? "" : ", ") + std::string(hand) + " " + Odds(factor);
  return text;
}

// Takes a fraction of one, not a percentage: 0.025 prints as "2.50%".
std::string Percent(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f%%", share * 100.0);
  return text;
}

}  // namespace

// The ladders and edges are read from constants, so they follow a change of factor. The play rules
// around them, such as 3X with a pair of aces or a dealer qualifying on king high, are fixed words
// and must be edited by hand.
std::string TableRulesText() {
  using crazy4::HandPoints;
  using crazy4::SuperBonusFactors;
  const TableEdges& edges = TableCoach::kKnownEdges;
  return "Each side plays the best four cards of its five. Place an Ante; a Super Bonus of the same amount "
         "goes with it, and Queens Up is optional. After the deal fold, losing Ante and Super Bonus, or play "
         "1X the Ante, or 3X with a pair of aces or better. The dealer qualifies with king high or better: "
         "if not, Ante and Play are returned; if so, the higher hand wins 1 to 1 on both and equal hands "
         "push.\n\nSUPER BONUS: " +
         Ladder({{"four aces", SuperBonusFactors::SUPERFOURACES},
                 {"four of a kind", SuperBonusFactors::SUPERFOUROFAKIND},
                 {"straight flush", SuperBonusFactors::SUPERSTRAIGHTFLUSH},
                 {"three of a kind", SuperBonusFactors::SUPERTHREEOFAKIND},
                 {"flush", SuperBonusFactors::SUPERFLUSH},
                 {"straight", SuperBonusFactors::SUPERSTRAIGHT}}) +
         "; below a straight it is lost when the dealer qualifies and wins, and returned otherwise.\nQUEENS "
         "UP: " +
         Ladder({{"four of a kind", HandPoints::FOUROFAKIND},
                 {"straight flush", HandPoints::STRAIGHTFLUSH},
                 {"three of a kind", HandPoints::THREEOFAKIND},
                 {"flush", HandPoints::FLUSH},
                 {"straight", HandPoints::STRAIGHT},
                 {"two pair", HandPoints::TWOPAIR},
                 {"a pair of queens or better", HandPoints::PAIR}}) +
         ".\n\nBEST PLAY: " + TableHintPanel::PlainRule() +
         "\nHOUSE EDGE with that play, as a share of what is staked: Ante and Super Bonus " +
         Percent(edges.anteSuper) + ", Queens Up " + Percent(edges.queensUp) + ", all three together " +
         Percent(edges.round) +
         ".\nAfter a run of dealer wins the table may deal in your favour; the coach's figures are for an "
         "ordinary shuffle.";
}

}  // namespace coach
