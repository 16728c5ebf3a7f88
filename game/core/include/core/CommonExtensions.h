// Short coin-amount texts (K, M, B, T with at most two decimals) and small collection helpers
// shared by every screen. Each formatter caps the suffix differently; see the tier notes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace core {

class CommonExtensions {
 public:
  // Plain up to 999, then K, M, and B from one billion on (no T).
  static std::string ToKMB(std::int64_t num);
  // Plain up to 999,999, then M, B and T (no K).
  static std::string ToMBT(std::int64_t num);
  // Plain up to 999, then K, M, B and T.
  static std::string ToKMBT(std::int64_t num);
  // Plain up to 999,999,999, then B and T.
  static std::string ToBT(std::int64_t num);

  // A copy whose values are their own clones (Clone() when the value type has one).
  template <class Map>
  static Map DeepCopyDic(const Map& src) {
    using Value = std::remove_cvref_t<decltype(src.begin()->second)>;
    Map copy;
    for (const auto& [key, value] : src) {
      if constexpr (requires(const Value& v) { v.Clone(); }) copy.emplace(key, value.Clone());
      else copy.emplace(key, value);
    }
    return copy;
  }

  // In-place shuffle: each position i swaps with one drawn from i to the end.
  template <class T>
  static void ShuffleMe(std::vector<T>& mlist) {
    const int n = static_cast<int>(mlist.size());
    for (int i = 0; i + 1 < n; ++i) {
      int j = engine::Random::Range(i, n);
      std::swap(mlist[static_cast<std::size_t>(i)], mlist[static_cast<std::size_t>(j)]);
    }
  }

  // A uniformly drawn element; the type's default value for an empty array.
  template <class T>
  static T GetRandomSample(std::span<const T> array) {
    if (array.empty()) return T{};
    return array[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
  }
  template <class T>
  static T GetRandomSample(const std::vector<T>& array) {
    return GetRandomSample(std::span<const T>(array));
  }

  template <class Range, class T>
  static bool Contains(const Range& arr, const T& item) {
    return std::find(std::begin(arr), std::end(arr), item) != std::end(arr);
  }

  template <class Map, class K, class V>
  static typename Map::mapped_type GetDefault(const Map& instance, const K& key, const V& val) {
    auto it = instance.find(key);
    return it == instance.end() ? typename Map::mapped_type(val) : it->second;
  }

  template <class Map, class K, class V>
  static void SetDefault(Map& instance, const K& key, V&& val) {
    instance.insert_or_assign(key, std::forward<V>(val));
  }

  // "1,2,3" -> {1, 2, 3}; empty pieces are kept, so "1,,2" does not parse: nullopt when any
  // piece is not a 32-bit integer.
  static std::optional<std::vector<std::int32_t>> toIntArray(std::string_view str);
  // Splits at every "," and drops every double quote: "\"a\",\"b\"" -> {"a", "b"}.
  static std::vector<std::string> toStrArray(std::string_view str);
};

}  // namespace core
