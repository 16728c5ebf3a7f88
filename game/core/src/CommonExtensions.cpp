// The amount texts come from the rules library, which the server shares; the collection
// helpers are the game's own.
#include "core/CommonExtensions.h"

#include <charconv>

#include "core/AmountText.h"

namespace core {

// Formats amounts by forwarding to the shared amounts code, and splits comma-separated text into
// strings or 32-bit integers. toIntArray parses the pieces toStrArray cuts, and one bad piece
// rejects the whole list.
std::string CommonExtensions::ToKMB(std::int64_t num) { return amounts::ToKMB(num); }
std::string CommonExtensions::ToMBT(std::int64_t num) { return amounts::ToMBT(num); }
std::string CommonExtensions::ToKMBT(std::int64_t num) { return amounts::ToKMBT(num); }
std::string CommonExtensions::ToBT(std::int64_t num) { return amounts::ToBT(num); }

std::optional<std::vector<std::int32_t>> CommonExtensions::toIntArray(std::string_view str) {
  std::vector<std::int32_t> values;
  for (const std::string& piece : toStrArray(str)) {
    std::int32_t value = 0;
    const char* begin = piece.data();
    const char* end = begin + piece.size();
    // std::from_chars takes a minus sign but no leading plus, so the plus is stepped over first.
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Text after the digits, a value past 32 bits and an empty piece all fail, so "1,,2" gives
    // nullopt.
    if (ec != std::errc{} || ptr != end || begin == end) return std::nullopt;
    values.push_back(value);
  }
  return values;
}

std::vector<std::string> CommonExtensions::toStrArray(std::string_view str) {
  // Starting with one piece keeps back() valid and turns empty text into a single empty piece.
  std::vector<std::string> pieces(1);
  for (char c : str) {
    if (c == ',') pieces.emplace_back();
    else if (c != '"') pieces.back() += c;
  }
  return pieces;
}

}  // namespace core
