// A small process-wide name-to-value store for values one scene leaves for another.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

namespace core {

class GlobalVariables {
 public:
  GlobalVariables() = delete;

  static inline std::map<std::string, std::any> dataStorage;

  // The value under `varName` as a T (numbers convert between their kinds), or `defaultValue`
  // when the name is absent or holds something that is not a T.
  template <class T>
  static T Get(const std::string& varName, T defaultValue) {
    auto it = dataStorage.find(varName);
    if (it == dataStorage.end()) return defaultValue;
    if (const T* exact = std::any_cast<T>(&it->second)) return *exact;
    if constexpr (std::is_arithmetic_v<T>) {
      if (auto converted = Numeric<T, bool, std::int32_t, std::int64_t, float, double>(it->second)) return *converted;
    }
    return defaultValue;
  }

  template <class T>
  static void Set(const std::string& varName, T value) {
    dataStorage.insert_or_assign(varName, std::any(std::move(value)));
  }

 private:
  template <class T, class... Kinds>
  static std::optional<T> Numeric(const std::any& boxed) {
    std::optional<T> out;
    auto tryKind = [&]<class K>() {
      if (const K* value = std::any_cast<K>(&boxed); value && !out) out = static_cast<T>(*value);
    };
    (tryKind.template operator()<Kinds>(), ...);
    return out;
  }
};

}  // namespace core
