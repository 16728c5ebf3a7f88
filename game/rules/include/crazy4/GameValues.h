// The stakes of the 38 tables: the four chip values of each table's rack and its table
// maximum. The rows are kept exactly as the tables were priced, irregular ones included
// (some racks do not ascend, some repeat a value).
#pragma once

#include <array>
#include <cstdint>

namespace crazy4 {

class GameValues {
 public:
  GameValues() = delete;

  static constexpr int kTableCount = 38;
  using ChipValues = std::array<std::int64_t, 4>;

  // The chip rack of table `tableno` (chip 0 to chip 3). Any index outside 0 to 36 gets the
  // rack of table 37.
  static ChipValues getchipsValues(int tableno);

  // The table maximum of each table.
  static const std::array<std::int64_t, kTableCount> MaxValue;
};

}  // namespace crazy4
