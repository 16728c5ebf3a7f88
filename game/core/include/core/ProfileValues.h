// Property cells of the player profile: a value that is never negative, a 32-bit value whose
// every change saves the whole profile, and a flag kept as the texts "True"/"False". Each reads
// like its plain value (`profile.balance += 500; if (profile.isLoggedIn) ...`).
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace core {

// Negative values are stored as 0; integer additions saturate instead of overflowing.
template <class T>
class NonNegative {
 public:
  using value_type = T;
  constexpr NonNegative() = default;
  constexpr NonNegative(T value) { *this = value; }  // NOLINT: reads like the plain value

  constexpr operator T() const { return value_; }  // NOLINT
  constexpr T get() const { return value_; }
  constexpr NonNegative& operator=(T value) {
    value_ = value < T{} ? T{} : value;
    return *this;
  }
  constexpr NonNegative& operator+=(T delta) { return *this = Add(value_, delta); }
  constexpr NonNegative& operator-=(T delta) {
    if constexpr (std::is_integral_v<T>) {
      if (delta == std::numeric_limits<T>::min()) return *this = std::numeric_limits<T>::max();
    }
    return *this = Add(value_, -delta);
  }

 private:
  static constexpr T Add(T a, T b) {
    if constexpr (std::is_integral_v<T>) {
      T sum{};
      if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<T>::max() : T{};
      return sum;
    } else {
      return a + b;
    }
  }
  T value_{};
};

class LocalPlayer;

// A 32-bit profile value whose setter saves the profile it belongs to (SaveLocalPlayer).
class SavingInt {
 public:
  using value_type = std::int32_t;
  constexpr explicit SavingInt(LocalPlayer& owner, std::int32_t value = 0) : owner_(&owner), value_(value) {}
  SavingInt(const SavingInt&) = delete;
  // Takes the other cell's value without saving; the cell stays bound to its own profile.
  constexpr SavingInt& operator=(const SavingInt& other) {
    value_ = other.value_;
    return *this;
  }

  constexpr operator std::int32_t() const { return value_; }  // NOLINT
  constexpr std::int32_t get() const { return value_; }
  SavingInt& operator=(std::int32_t value);  // stores, then saves the profile
  SavingInt& operator+=(std::int32_t delta) { return *this = value_ + delta; }
  // Stores without saving (loading the profile, bulk restores followed by one save).
  constexpr void SetWithoutSaving(std::int32_t value) { value_ = value; }

 private:
  LocalPlayer* owner_;
  std::int32_t value_;
};

// A flag kept as boolean text: reading accepts "true" in any letter case, writing stores
// "True" or "False". `text` is the stored form.
class BoolText {
 public:
  explicit BoolText(std::string initial) : text(std::move(initial)) {}
  operator bool() const;  // NOLINT
  BoolText& operator=(bool value) {
    text = value ? "True" : "False";
    return *this;
  }
  std::string text;
};

}  // namespace core
