// The machines' titles, their stacked-deck names, and a machine from its stored number.
#include "videopoker/GameType.h"

#include <array>

namespace videopoker {

namespace {
// Pairs each machine's title with its stacked-deck name and finds both by the machine's number.
// Known guards each lookup, so a number out of range yields an empty name instead of reading past
// the array.
struct GameNames {
  std::string_view title;
  std::string_view stacked;
};
// Rows are indexed by the numeric value of GameType, so their order must follow the enum.
constexpr std::array<GameNames, kGameTypeCount> kNames{{
    {"DeuceWild", "deuces"},
    {"JacksOrBetter", "jacks"},
    {"ThreeWaysAction", "twa"},
    {"DoubleDoubleBonus", "ddb"},
}};

bool Known(GameType game) {
  const auto n = static_cast<std::int32_t>(game);
  return n >= 0 && n < kGameTypeCount;
}
}  // namespace

std::string_view ToString(GameType game) { return Known(game) ? kNames[static_cast<std::size_t>(game)].title : ""; }

std::string_view StackedDeckName(GameType game) {
  return Known(game) ? kNames[static_cast<std::size_t>(game)].stacked : "";
}

// A number outside the range, such as -1, falls back to DeuceWild.
GameType GameTypeFromNumber(std::int32_t number) {
  const auto game = static_cast<GameType>(number);
  return Known(game) ? game : GameType::DeuceWild;
}

}  // namespace videopoker
