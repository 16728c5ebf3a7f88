// Amounts are shortened with exact integer arithmetic: the magnitude is divided by the tier's
// divisor, rounded to hundredths (halves away from zero) and printed without trailing zeros.
#include "core/AmountText.h"

#include <initializer_list>

namespace core {
namespace {

constexpr std::uint64_t kThousand = 1'000;
constexpr std::uint64_t kMillion = 1'000'000;
constexpr std::uint64_t kBillion = 1'000'000'000;
constexpr std::uint64_t kTrillion = 1'000'000'000'000;

struct Tier {
  std::uint64_t divisor;
  char suffix;
};

// Magnitude as unsigned, so the smallest 64-bit value has one too.
std::uint64_t Magnitude(std::int64_t num) {
  return num < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(num) : static_cast<std::uint64_t>(num);
}

std::string Suffixed(std::int64_t num, Tier tier) {
  const std::uint64_t magnitude = Magnitude(num);
  const std::uint64_t whole = magnitude / tier.divisor;
  const std::uint64_t rest = magnitude % tier.divisor;
  // Every divisor is even, so adding half of it and truncating rounds halves up.
  const std::uint64_t hundredths = whole * 100 + (rest * 100 + tier.divisor / 2) / tier.divisor;
  std::string text = num < 0 ? "-" : "";
  text += std::to_string(hundredths / 100);
  if (std::uint64_t fraction = hundredths % 100; fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  text += tier.suffix;
  return text;
}

// Picks the first tier whose threshold the magnitude reaches; below all of them, plain text.
std::string Format(std::int64_t num, std::initializer_list<Tier> tiers) {
  const std::uint64_t magnitude = Magnitude(num);
  for (const Tier& tier : tiers)
    if (magnitude >= tier.divisor) return Suffixed(num, tier);
  return std::to_string(num);
}

}  // namespace

std::string amounts::ToKMB(std::int64_t num) {
  return Format(num, {{kBillion, 'B'}, {kMillion, 'M'}, {kThousand, 'K'}});
}
std::string amounts::ToMBT(std::int64_t num) {
  return Format(num, {{kTrillion, 'T'}, {kBillion, 'B'}, {kMillion, 'M'}});
}
std::string amounts::ToKMBT(std::int64_t num) {
  return Format(num, {{kTrillion, 'T'}, {kBillion, 'B'}, {kMillion, 'M'}, {kThousand, 'K'}});
}
std::string amounts::ToBT(std::int64_t num) { return Format(num, {{kTrillion, 'T'}, {kBillion, 'B'}}); }

}  // namespace core
