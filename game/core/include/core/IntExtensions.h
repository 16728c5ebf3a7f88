// The coin-amount formatters for 32-bit amounts; same tiers and texts as CommonExtensions
// (a 32-bit amount never reaches the T tier).
#pragma once

#include <cstdint>
#include <string>

namespace core {

class IntExtensions {
 public:
  static std::string ToKMB(std::int32_t num);
  static std::string ToMBT(std::int32_t num);
  static std::string ToKMBT(std::int32_t num);
  static std::string ToBT(std::int32_t num);
};

}  // namespace core
