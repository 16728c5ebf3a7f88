// Strict parsers over std::from_chars: locale-free, no exceptions, whole text consumed.
#include "core/ValueText.h"

#include <charconv>
#include <cmath>

#include "core/ProfileValues.h"

namespace core {
namespace {

std::string_view Trim(std::string_view text) {
  const char* spaces = " \t\r\n";
  auto first = text.find_first_not_of(spaces);
  // Blank text has no first character to keep, and substr(npos) would throw std::out_of_range.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus sign but no plus, so one leading plus is dropped: "+5" gives 5,
  // "++5" fails.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Leftover characters fail the parse, so "12abc" is not 12; ec reports values outside T's range,
  // such as 3000000000 for int32.
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

// Lowers only the ASCII letters of `a`, so `b` must already be lower case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<bool> ValueText::ParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

std::optional<std::int64_t> ValueText::ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<std::int32_t> ValueText::ParseInt32(std::string_view text) { return ParseNumber<std::int32_t>(text); }

std::optional<float> ValueText::ParseFloat(std::string_view text) {
  auto value = ParseNumber<float>(text);
  // std::from_chars reads "inf" and "nan" as floats; they are refused here.
  if (value && !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::string ValueText::FormatFloat(float value) {
  char buffer[32];
  // Without a precision, std::to_chars writes the shortest text that reads back as the same float:
  // 0.1f gives "0.1".
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc{} ? std::string(buffer, ptr) : std::string("0");
}

// Text that is neither true nor false counts as false.
BoolText::operator bool() const { return ValueText::ParseBool(text).value_or(false); }

}  // namespace core
