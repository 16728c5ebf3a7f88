// The light half of JSON records: how a record lists its fields, and the text-level write,
// read and overwrite, declared only. Records and their users include this; the library that
// owns a record instantiates those three once with ENGINE_JSON_RECORD (engine/JsonRecord.h),
// so the JSON library is compiled there and not in every file that names a record.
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

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace engine::json {

using Json = nlohmann::ordered_json;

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

// Outcome of a read: empty `error` means success.
struct ReadStatus {
  std::string error;
  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

// The record as compact JSON text: one object, no whitespace, keys in field order.
template <Record R>
std::string Write(const R& record);

// Sets the fields whose keys are present in `text`; other fields keep their values.
template <Record R>
ReadStatus Overwrite(R& record, std::string_view text);

// A fresh record read from text; nullopt (with the reason in `error`) when it does not fit.
template <Record R>
std::optional<R> Read(std::string_view text, std::string* error = nullptr);

}  // namespace engine::json
