// The rows of every pay table in screen order, and the hands of the three stage tables.
#include "videopoker/PayTableRows.h"

#include <vector>

#include "videopoker/PayFunctions.h"
#include "videopoker/PayTables.h"

namespace videopoker::paytablerows {

namespace {
using WH = WinningHand;
// Describes the pay tables as rows to show and finds the row to light for a hand. The five-card
// games use fixed tables, while the three stage tables are filtered from one list by what each
// stage pays. Amounts are not kept here: Factor asks the payout functions, so the shown figures
// and the paid coins come from one source. Row numbers are positions in these tables, so moving a
// row changes what the lookups return.
constexpr WH kNone = WH::None;

// Each row has the printed name, the hand it is paid as and up to two hands that light it; kNone
// fills the unused place.
constexpr std::array<PayTableRow, 9> kJacksOrBetterRows{{
    {"ROYAL FLUSH", WH::RoyalFlush, {WH::RoyalFlush, kNone}},
    {"STRAIGHT FLUSH", WH::StraightFlush, {WH::StraightFlush, kNone}},
    {"4 OF A KIND", WH::FourOfAKind, {WH::FourOfAKind, kNone}},
    {"FULL HOUSE", WH::FullHouse, {WH::FullHouse, kNone}},
    {"FLUSH", WH::Flush, {WH::Flush, kNone}},
    {"STRAIGHT", WH::Straight, {WH::Straight, kNone}},
    {"3 OF A KIND", WH::ThreeOfAKind, {WH::ThreeOfAKind, kNone}},
    {"TWO PAIR", WH::DoublePair, {WH::DoublePair, kNone}},
    {"JACKS OR BETTER", WH::JacksOrBetter, {WH::JacksOrBetter, kNone}},
}};

// Row 0 is a heading and belongs to no hand, which shifts the hands to rows 1 to 10. From the
// straight flush down, a natural hand and its version with deuces share a row.
constexpr std::array<PayTableRow, 11> kDeucesWildRows{{
    {"WINNING HAND", kNone, {kNone, kNone}},
    {"NATURAL ROYAL FLUSH", WH::RoyalFlush, {WH::RoyalFlush, kNone}},
    {"FOUR DEUCES", WH::FourDeuces, {WH::FourDeuces, kNone}},
    {"WILD ROYAL FLUSH", WH::WildRoyalFlush, {WH::WildRoyalFlush, kNone}},
    {"5 OF A KIND", WH::FiveOfAKind, {WH::FiveOfAKind, kNone}},
    {"STRAIGHT FLUSH", WH::StraightFlush, {WH::StraightFlush, WH::StraightFlushDeuce}},
    {"4 OF A KIND", WH::FourOfAKind, {WH::FourOfAKind, WH::FourOfAKindDeuce}},
    {"FULL HOUSE", WH::FullHouse, {WH::FullHouse, WH::FullHouseDeuce}},
    {"FLUSH", WH::Flush, {WH::Flush, WH::FlushDeuce}},
    {"STRAIGHT", WH::Straight, {WH::Straight, WH::StraightDeuce}},
    {"3 OF A KIND", WH::ThreeOfAKind, {WH::ThreeOfAKind, WH::ThreeOfAKindDeuce}},
}};

// Four of a kind is split by rank and by fifth card, so there is no plain four of a kind row in
// this table.
constexpr std::array<PayTableRow, 13> kDoubleDoubleBonusRows{{
    {"ROYAL FLUSH", WH::RoyalFlush, {WH::RoyalFlush, kNone}},
    {"STRAIGHT FLUSH", WH::StraightFlush, {WH::StraightFlush, kNone}},
    {"4 ACES + 2, 3, 4", WH::FourAcesWithAny234, {WH::FourAcesWithAny234, kNone}},
    {"4 2s 3s 4s + A, 2, 3, 4", WH::Four2s3s4swithAce234, {WH::Four2s3s4swithAce234, kNone}},
    {"4 ACES", WH::FourAces, {WH::FourAces, kNone}},
    {"4 2s, 3s, 4s", WH::Four2s3s4s, {WH::Four2s3s4s, kNone}},
    {"4 5s THRU Ks", WH::Four5sThroughKs, {WH::Four5sThroughKs, kNone}},
    {"FULL HOUSE", WH::FullHouse, {WH::FullHouse, kNone}},
    {"FLUSH", WH::Flush, {WH::Flush, kNone}},
    {"STRAIGHT", WH::Straight, {WH::Straight, kNone}},
    {"3 OF A KIND", WH::ThreeOfAKind, {WH::ThreeOfAKind, kNone}},
    {"TWO PAIR", WH::DoublePair, {WH::DoublePair, kNone}},
    {"JACKS OR BETTER", WH::JacksOrBetter, {WH::JacksOrBetter, kNone}},
}};

// Short printed names of the Three Way Action hands, in the stage tables' order.
constexpr std::array<PayTableRow, 19> kStageHands{{
    {"4 ACES + THREE 2-4", WH::FourAcesThree234, {}},
    {"4 2-4 + THREE ACES", WH::Four234ThreeA234, {}},
    {"7 CARD STR. FLUSH", WH::SevenCardStraightFlush, {}},
    {"4 OF A KIND + 3 OF A KIND", WH::FourOfAKindThreeOfAKind, {}},
    {"ROYAL FLUSH", WH::RoyalFlush, {}},
    {"STRAIGHT FLUSH", WH::StraightFlush, {}},
    {"4 ACES + 2, 3, 4", WH::FourAcesWithAny234, {}},
    {"4 2-4 + A, 2, 3, 4", WH::Four2s3s4swithAce234, {}},
    {"4 ACES", WH::FourAces, {}},
    {"4 2s, 3s, 4s", WH::Four2s3s4s, {}},
    {"4 5s THRU Ks", WH::Four5sThroughKs, {}},
    {"FULL HOUSE", WH::FullHouse, {}},
    {"FLUSH", WH::Flush, {}},
    {"STRAIGHT", WH::Straight, {}},
    {"3 OF A KIND", WH::ThreeOfAKind, {}},
    {"TWO PAIR", WH::DoublePair, {}},
    {"TWO PAIR J-A UP", WH::DoublePairJAUp, {}},
    {"JACKS OR BETTER", WH::JacksOrBetter, {}},
    {"PAIR 3s TO 10s", WH::PairThreeToTen, {}},
}};

std::vector<PayTableRow> PayingStageRows(int stage) {
  std::vector<PayTableRow> rows;
  for (const PayTableRow& row : kStageHands) {
    // Stages count from 0 here and from 1 in StageFactor. A hand that pays nothing at a stage gets
    // no row, so the same hand can have different row numbers in different stages.
    if (paytables::StageFactor(row.paidAs, stage + 1) != 0) rows.push_back(row);
  }
  return rows;
}
}  // namespace

std::span<const PayTableRow> FiveCardRows(GameType game) {
  switch (game) {
    case GameType::DeuceWild:
      return kDeucesWildRows;
    case GameType::JacksOrBetter:
      return kJacksOrBetterRows;
    case GameType::DoubleDoubleBonus:
      return kDoubleDoubleBonusRows;
    // Three Way Action has a table for each stage instead, given by StageRows.
    default:
      return {};
  }
}

// A stake of 1 makes the payout equal to the table factor for that multiplier.
std::int64_t Factor(GameType game, WinningHand hand, int multiplier) {
  switch (game) {
    case GameType::DeuceWild:
      return DeuceWildPayout::Payout(hand, 1, multiplier);
    case GameType::JacksOrBetter:
      return JacksOrBetterPayout::Payout(hand, 1, multiplier);
    case GameType::DoubleDoubleBonus:
      return DoubleDoubleBonusPayout::Payout(hand, 1, multiplier);
    default:
      return 0;
  }
}

std::optional<int> RowOf(GameType game, WinningHand hand) {
  // Needed because kNone fills the unused places in lights; without this check a losing hand would
  // match the first row that has one.
  if (hand == WinningHand::None) return std::nullopt;
  const auto rows = FiveCardRows(game);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (WinningHand lit : rows[i].lights) {
      // In Deuces Wild both Flush and FlushDeuce return 8; in Jacks or Better Flush returns 4.
      if (lit == hand) return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

std::span<const PayTableRow> StageRows(int stage) {
  // Built once, on the first call, and kept until the program ends, so the returned spans stay
  // valid.
  static const std::array<std::vector<PayTableRow>, 3> kRows{PayingStageRows(0), PayingStageRows(1),
                                                              PayingStageRows(2)};
  // A stage outside 0 to 2 gives an empty span, and StageRowOf then finds nothing.
  if (stage < 0 || stage > 2) return {};
  return kRows[static_cast<std::size_t>(stage)];
}

std::optional<int> StageRowOf(int stage, WinningHand hand) {
  const auto rows = StageRows(stage);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Compares paidAs, because the stage rows leave lights unfilled.
    if (rows[i].paidAs == hand) return static_cast<int>(i);
  }
  return std::nullopt;
}

// Uses the same 0 to 2 stage numbers as StageRows and gives an empty name for others.
std::string_view StageName(int stage) {
  static constexpr std::array<std::string_view, 3> kNames{"DEAL", "DRAW", "DRAW BLUE"};
  return stage >= 0 && stage < 3 ? kNames[static_cast<std::size_t>(stage)] : "";
}

}  // namespace videopoker::paytablerows
