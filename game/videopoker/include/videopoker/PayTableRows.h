// What the machine's pay tables show, as data: the rows of each five-card table in screen order
// (the row index is the child of the table's highlight object that lights for the hand), and the
// hands of the three Three Way Action stage tables. The values come from the pay functions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "videopoker/GameType.h"
#include "videopoker/WinningHand.h"

namespace videopoker {

struct PayTableRow {
  std::string_view label;  // as printed on the machine
  WinningHand paidAs;      // the hand whose value the row shows
  std::array<WinningHand, 2> lights;  // the hands that light this row (None: unused)
};

namespace paytablerows {

// Deuces Wild row 0 is the column heading and never lights.
std::span<const PayTableRow> FiveCardRows(GameType game);
// The factor of a five-card machine's hand at a multiplier: what one unit of BET wins.
std::int64_t Factor(GameType game, WinningHand hand, int multiplier);
// The highlight child that lights for a hand on a five-card machine; none for a hand without a row.
std::optional<int> RowOf(GameType game, WinningHand hand);
// The hands of a Three Way Action stage table (0 deal, 1 draw, 2 Draw Blue) that pay something.
std::span<const PayTableRow> StageRows(int stage);
// The row of a stage table that lights for a hand; none for a hand the stage does not pay.
std::optional<int> StageRowOf(int stage, WinningHand hand);
// "DEAL", "DRAW", "DRAW BLUE": the headings of the three stage tables.
std::string_view StageName(int stage);

}  // namespace paytablerows
}  // namespace videopoker
