// The machine themes and the theme shop's stored record of which are unlocked and locked.
#pragma once

#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/JsonFields.h"

namespace home {

enum class Theme : std::int32_t { Aqua = 0, Dragon = 1, Jungle = 2, Normal = 3 };

inline constexpr std::array<const char*, 4> kThemeNames{"Aqua", "Dragon", "Jungle", "Normal"};

// Kept under "ThemeData" as {"unlockedThemesList":[...],"lockedThemesList":[...]}, themes by number.
struct ThemeData {
  std::vector<std::int32_t> unlockedThemesList;
  std::vector<std::int32_t> lockedThemesList;

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("unlockedThemesList", &ThemeData::unlockedThemesList),
                      engine::json::Field("lockedThemesList", &ThemeData::lockedThemesList)};
  }
};

}  // namespace home
