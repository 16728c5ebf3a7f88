// Five dealt cards prepared for the coach's tables: sorted, with the table index of each of the 32
// subsets. Subsets are masks over the sorted order (bit j = j-th lowest card); dealtMask maps one to
// the mask over the order the cards were dealt in (bit i = slot i).
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace coach {

struct DealtHand {
  std::array<int, 5> sorted{};
  std::array<std::int64_t, 32> index{};  // ColexIndex of each sorted-order subset
  std::array<std::uint8_t, 32> dealtMask{};

  // Codes must be five distinct cards 0..51 (the caller checks).
  explicit DealtHand(std::span<const int, 5> dealt);
};

}  // namespace coach
