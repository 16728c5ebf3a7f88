// Text forms of profile values: booleans "True"/"False" (read in any letter case), 64-bit
// integers and 32-bit floats in invariant decimal. Parsers answer nullopt for text that is
// not exactly one such value (surrounding spaces allowed).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

class ValueText {
 public:
  static std::optional<bool> ParseBool(std::string_view text);
  static std::optional<std::int64_t> ParseInt64(std::string_view text);
  static std::optional<std::int32_t> ParseInt32(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  static const char* FormatBool(bool value) { return value ? "True" : "False"; }
  // Shortest text that reads back as the same float ("0", "45.5").
  static std::string FormatFloat(float value);
};

}  // namespace core
