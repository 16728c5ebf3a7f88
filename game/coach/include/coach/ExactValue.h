// An expected return as an exact fraction of integer sums, so holds compare exactly (equal values
// tie exactly) and only the printed figure is rounded.
#pragma once

#include <compare>
#include <cstdint>

namespace coach {

// Products of two values' parts need more than 64 bits.
__extension__ typedef __int128 WideInt;

struct ExactValue {
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;  // always positive

  double ToDouble() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }

  friend std::strong_ordering operator<=>(const ExactValue& a, const ExactValue& b) {
    const WideInt left = Cross(a, b), right = Cross(b, a);
    return left < right ? std::strong_ordering::less
                        : (left == right ? std::strong_ordering::equal : std::strong_ordering::greater);
  }
  friend bool operator==(const ExactValue& a, const ExactValue& b) { return Cross(a, b) == Cross(b, a); }

 private:
  static WideInt Cross(const ExactValue& a, const ExactValue& b) {
    return static_cast<WideInt>(a.numerator) * b.denominator;
  }
};

}  // namespace coach
