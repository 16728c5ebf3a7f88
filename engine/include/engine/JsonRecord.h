// Plain records to and from JSON. A record lists its fields once, in declaration order, with
// `static constexpr auto Fields()`; writing, reading and overwriting all come from that list.
//
//   struct Gift {
//     std::string giftname;
//     int32_t gifttype = 1;
//     static constexpr auto Fields() {
//       return std::tuple{engine::json::Field("giftname", &Gift::giftname),
//                         engine::json::Field("gifttype", &Gift::gifttype)};
//     }
//   };
//
// Field kinds: std::string, bool, integers, floating point, nested records and std::vector of
// any of these. A field left out of Fields() is never written or read. Reading reports a wrong
// type or malformed text as an error; it never throws and never crashes.
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine::json {

using Json = nlohmann::ordered_json;

// Deepest nesting accepted when parsing outside text, so hostile input cannot exhaust the stack.
inline constexpr int kMaxDepth = 64;

template <class R, class T>
struct FieldDef {
  const char* key;
  T R::*member;
};

template <class R, class T>
constexpr FieldDef<R, T> Field(const char* key, T R::*member) {
  return {key, member};
}

template <class R>
concept Record = requires { R::Fields(); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Outcome of a read: empty `error` means success.
struct ReadStatus {
  std::string error;
  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

template <Record R>
Json ToJson(const R& record);
template <Record R>
ReadStatus OverwriteFromJson(R& record, const Json& object);

namespace detail {

template <class T>
Json ValueToJson(const T& value) {
  if constexpr (Record<T>) {
    return ToJson(value);
  } else if constexpr (IsVector<T>::value) {
    Json array = Json::array();
    for (const auto& item : value) array.push_back(ValueToJson(item));
    return array;
  } else {
    return Json(value);
  }
}

template <class T>
ReadStatus ValueFromJson(const Json& json, T& out, const std::string& where) {
  auto wrong = [&](const char* expected) {
    return ReadStatus{"\"" + where + "\" should be " + expected + ", found " + json.type_name()};
  };
  if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return wrong("a string");
    out = json.get<std::string>();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return wrong("true or false");
    out = json.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (json.is_number_unsigned()) {
      auto v = json.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return wrong("a smaller integer");
      out = static_cast<T>(v);
    } else if (json.is_number_integer()) {
      auto v = json.get<std::int64_t>();
      if constexpr (std::is_signed_v<T>) {
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return wrong("a smaller integer");
      } else {
        if (v < 0) return wrong("a non-negative integer");
      }
      out = static_cast<T>(v);
    } else {
      return wrong("an integer");
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return wrong("a number");
    out = json.get<T>();
  } else if constexpr (Record<T>) {
    if (!json.is_object()) return wrong("an object");
    T fresh{};
    if (auto status = OverwriteFromJson(fresh, json); !status) return ReadStatus{where + "." + status.error};
    out = std::move(fresh);
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return wrong("an array");
    T items;
    items.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      typename T::value_type item{};
      if (auto status = ValueFromJson(json[i], item, where + "[" + std::to_string(i) + "]"); !status) return status;
      items.push_back(std::move(item));
    }
    out = std::move(items);
  } else {
    static_assert(sizeof(T) == 0, "unsupported field type in a JSON record");
  }
  return {};
}

}  // namespace detail

// The record as a JSON object, keys in field order.
template <Record R>
Json ToJson(const R& record) {
  Json object = Json::object();
  std::apply([&](const auto&... field) { ((object[field.key] = detail::ValueToJson(record.*(field.member))), ...); },
             R::Fields());
  return object;
}

// The record as compact JSON text: one object, no whitespace, keys in field order.
template <Record R>
std::string Write(const R& record) {
  return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Parses outside text into JSON, refusing malformed text and nesting deeper than kMaxDepth.
std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

// Sets the fields whose keys are present in `object`; other fields keep their values.
// Unknown keys and null values are ignored. On a type error the record may be partly updated.
template <Record R>
ReadStatus OverwriteFromJson(R& record, const Json& object) {
  if (!object.is_object()) return {std::string("expected a JSON object, found ") + object.type_name()};
  ReadStatus status;
  std::apply(
      [&](const auto&... field) {
        (([&] {
           if (!status) return;
           auto it = object.find(field.key);
           if (it == object.end() || it->is_null()) return;
           status = detail::ValueFromJson(*it, record.*(field.member), field.key);
         }()),
         ...);
      },
      R::Fields());
  return status;
}

template <Record R>
ReadStatus Overwrite(R& record, std::string_view text) {
  std::string error;
  auto json = Parse(text, &error);
  if (!json) return {error};
  return OverwriteFromJson(record, *json);
}

// A fresh record read from text; nullopt (with the reason in `error`) when it does not fit.
template <Record R>
std::optional<R> Read(std::string_view text, std::string* error = nullptr) {
  R record{};
  auto status = Overwrite(record, text);
  if (!status) {
    if (error) *error = status.error;
    return std::nullopt;
  }
  return record;
}

}  // namespace engine::json
