// The four machines, numbered as the game choice stores them under "SelectedGame". The
// enumerator names are shown as the machine's title.
#pragma once

#include <cstdint>
#include <string_view>

namespace videopoker {

enum class GameType : std::int32_t { DeuceWild = 0, JacksOrBetter = 1, ThreeWaysAction = 2, DoubleDoubleBonus = 3 };

inline constexpr int kGameTypeCount = 4;

// "DeuceWild", "JacksOrBetter", "ThreeWaysAction", "DoubleDoubleBonus"; empty outside the enumeration.
std::string_view ToString(GameType game);
// The name under which tests and automation stack a machine's cards: "deuces", "jacks", "twa", "ddb".
std::string_view StackedDeckName(GameType game);
// A stored number outside 0..3 plays Deuces Wild, the stored default.
GameType GameTypeFromNumber(std::int32_t number);

}  // namespace videopoker
