// The prize tables as data: one row per band of levels, the last band open-ended.
#include "home/PrizeTables.h"

#include <limits>

#include "core/ValueText.h"
#include "engine/PlayerPrefs.h"

namespace home {
namespace {

// clang-format off
constexpr std::array<PrizeTier, 6> kTiers{{
    {2,  {10, 15, 20, 25, 30, 35, 40, 45, 50},
         {3000, 4000, 6500, 5000, 8000, 7000, 12000, 9000, 9500, 10000, 11000, 7500},
         {1000, 1500, 2000, 2500, 3000, 5000}},
    {4,  {20, 30, 40, 50, 60, 70, 80, 90, 100},
         {4000, 20000, 3500, 10000, 6000, 8000, 30000, 9500, 15000, 11000, 7000, 25000},
         {2000, 3000, 4000, 5000, 6000, 8000}},
    {7,  {30, 50, 70, 90, 100, 120, 150, 180, 200},
         {5000, 6000, 2500, 5000, 7000, 18000, 9000, 9500, 21000, 11000, 13000, 30000},
         {3000, 4000, 5000, 7000, 9000, 12000}},
    {11, {40, 70, 100, 120, 150, 180, 200, 250, 300},
         {6000, 9000, 22000, 4000, 17000, 8000, 19000, 9500, 10000, 21000, 12000, 4500},
         {4000, 6000, 8000, 10000, 12000, 15000}},
    {14, {50, 100, 150, 180, 200, 220, 250, 300, 400},
         {17000, 12000, 18000, 14000, 17000, 8000, 19000, 9500, 10000, 11000, 12000, 75000},
         {5000, 8000, 10000, 12000, 15000, 20000}},
    {std::numeric_limits<std::int32_t>::max(),
         {60, 100, 150, 180, 200, 250, 300, 400, 500},
         {18000, 25000, 21000, 4000, 7000, 30000, 40000, 17000, 150000, 100000, 80000, 55000},
         {6000, 10000, 12000, 15000, 20000, 25000}},
}};
// clang-format on

}  // namespace

// A missing key reads as "1" and text that is not a number falls back to 1, so callers get a level
// in every case. The number itself is not range checked: zero or a negative level is passed on,
// and TierFor places it in the first band.
std::int32_t PrizeTables::StoredLevel() {
  return core::ValueText::ParseInt32(engine::PlayerPrefs::GetString("_level", "1")).value_or(1);
}

// The first row whose maxLevel is not below the level wins, so the rows must stay in ascending
// order of maxLevel. Level 4 fails the bound 2 and takes the second row; level 5 also fails 4 and
// takes the row that ends at 7.
const PrizeTier& PrizeTables::TierFor(std::int32_t level) {
  for (const PrizeTier& tier : kTiers)
    if (level <= tier.maxLevel) return tier;
  // The last row's bound is the largest int32, so the loop already matches every level; this
  // return gives the function a value on its closing path.
  return kTiers.back();
}

}  // namespace home
