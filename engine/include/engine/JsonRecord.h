// JSON records in full: the definitions behind engine/JsonFields.h, and the record as a JSON
// value for code that builds or inspects JSON itself. Include it only in source files; a
// library instantiates the text-level functions for each record it owns with
// ENGINE_JSON_RECORD(Type) in one of its source files.
#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/JsonFields.h"

namespace engine::json {

// Deepest nesting accepted when parsing outside text, so hostile input cannot exhaust the stack.
inline constexpr int kMaxDepth = 64;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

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

// Appends `text` as a JSON string exactly as the JSON library writes it: plain printable ASCII
// is copied as it is, anything to escape or check goes through the library.
void AppendString(std::string& out, std::string_view text);

template <Record R>
void AppendRecord(std::string& out, const R& record);

template <class T>
void AppendValue(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    AppendString(out, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_integral_v<T>) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
    out.append(digits, end);
  } else if constexpr (Record<T>) {
    AppendRecord(out, value);
  } else if constexpr (IsVector<T>::value) {
    out += '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ',';
      AppendValue<typename T::value_type>(out, value[i]);
    }
    out += ']';
  } else {
    out += Json(value).dump();  // floating point, in the library's shortest form
  }
}

// The record's text without building a JSON value first, the same bytes as dumping ToJson's.
template <Record R>
void AppendRecord(std::string& out, const R& record) {
  out += '{';
  bool first = true;
  std::apply(
      [&](const auto&... field) {
        (([&] {
           if (!first) out += ',';
           first = false;
           AppendString(out, field.key);
           out += ':';
           AppendValue(out, record.*(field.member));
         }()),
         ...);
      },
      R::Fields());
  out += '}';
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

template <Record R>
std::string Write(const R& record) {
  std::string out;
  out.reserve(256);
  detail::AppendRecord(out, record);
  return out;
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

template <Record R>
std::optional<R> Read(std::string_view text, std::string* error) {
  R record{};
  auto status = Overwrite(record, text);
  if (!status) {
    if (error) *error = status.error;
    return std::nullopt;
  }
  return record;
}

}  // namespace engine::json

// Instantiates the text-level write, read and overwrite of record R; one line per record, at
// file scope, in a source file of the library that owns R.
#define ENGINE_JSON_RECORD(R)                                                          \
  template std::string engine::json::Write<R>(const R&);                               \
  template engine::json::ReadStatus engine::json::Overwrite<R>(R&, std::string_view); \
  template std::optional<R> engine::json::Read<R>(std::string_view, std::string*)
