// An exact amount of coins as a fraction (a wide numerator over a positive denominator, kept
// in lowest terms), so expected values summed over a long session never drift. Sums of the
// coach's values stay small: their denominators divide a few fixed deal counts.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "coach/ExactValue.h"

namespace coach {

class CoinFraction {
 public:
  CoinFraction() = default;
  // Whole coins.
  explicit CoinFraction(std::int64_t coins) : numerator_(coins) {}
  // numerator / denominator; requires denominator > 0.
  static CoinFraction Of(WideInt numerator, std::int64_t denominator);
  // `coins` times a coach value.
  static CoinFraction Times(std::int64_t coins, const ExactValue& value);

  WideInt Numerator() const { return numerator_; }
  std::int64_t Denominator() const { return denominator_; }
  double ToDouble() const;
  // Rounded to the nearest coin, halves away from zero.
  std::int64_t RoundedCoins() const;

  // Sums and differences; nullopt when the exact result would not fit (never for the sums
  // of a session's values, whose common denominator stays below 2^40).
  friend std::optional<CoinFraction> Add(const CoinFraction& a, const CoinFraction& b);
  friend std::optional<CoinFraction> Subtract(const CoinFraction& a, const CoinFraction& b);

  friend bool operator==(const CoinFraction&, const CoinFraction&) = default;  // lowest terms
  friend std::strong_ordering operator<=>(const CoinFraction& a, const CoinFraction& b);

 private:
  WideInt numerator_ = 0;
  std::int64_t denominator_ = 1;
};

}  // namespace coach
