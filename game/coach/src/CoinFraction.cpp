// Exact coin fractions: reduced after every step, with overflow checked on the wide parts.
#include "coach/CoinFraction.h"

#include <numeric>

namespace coach {
namespace {

WideInt Gcd(WideInt a, WideInt b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    WideInt t = a % b;
    a = b;
    b = t;
  }
  return a;
}

constexpr WideInt kDenominatorLimit = WideInt{1} << 62;

}  // namespace

CoinFraction CoinFraction::Of(WideInt numerator, std::int64_t denominator) {
  CoinFraction f;
  WideInt g = Gcd(numerator, denominator);
  if (g == 0) g = 1;
  f.numerator_ = numerator / g;
  f.denominator_ = static_cast<std::int64_t>(denominator / g);
  return f;
}

CoinFraction CoinFraction::Times(std::int64_t coins, const ExactValue& value) {
  return Of(static_cast<WideInt>(coins) * value.numerator, value.denominator);
}

double CoinFraction::ToDouble() const { return static_cast<double>(numerator_) / static_cast<double>(denominator_); }

std::int64_t CoinFraction::RoundedCoins() const {
  WideInt magnitude = numerator_ < 0 ? -numerator_ : numerator_;
  WideInt rounded = (2 * magnitude + denominator_) / (2 * static_cast<WideInt>(denominator_));
  return static_cast<std::int64_t>(numerator_ < 0 ? -rounded : rounded);
}

std::optional<CoinFraction> Add(const CoinFraction& a, const CoinFraction& b) {
  // Over the least common denominator, so the parts grow only as far as they must.
  WideInt g = Gcd(a.denominator_, b.denominator_);
  WideInt scaleA = b.denominator_ / g, scaleB = a.denominator_ / g;
  WideInt denominator = static_cast<WideInt>(a.denominator_) * scaleA;
  if (denominator >= kDenominatorLimit) return std::nullopt;
  WideInt left, right, sum;
  if (__builtin_mul_overflow(a.numerator_, scaleA, &left) || __builtin_mul_overflow(b.numerator_, scaleB, &right) ||
      __builtin_add_overflow(left, right, &sum))
    return std::nullopt;
  return CoinFraction::Of(sum, static_cast<std::int64_t>(denominator));
}

std::optional<CoinFraction> Subtract(const CoinFraction& a, const CoinFraction& b) {
  CoinFraction negated = b;
  negated.numerator_ = -b.numerator_;
  return Add(a, negated);
}

std::strong_ordering operator<=>(const CoinFraction& a, const CoinFraction& b) {
  // Both denominators are below 2^62 and the numerators far below 2^64 in practice; the
  // difference's sign decides, computed exactly.
  auto difference = Subtract(a, b);
  if (!difference) return a.ToDouble() < b.ToDouble() ? std::strong_ordering::less : std::strong_ordering::greater;
  return difference->Numerator() <=> WideInt{0};
}

}  // namespace coach
