// Parsing of outside JSON text with a depth limit, and the string part of writing records.
#include "engine/JsonRecord.h"

#include <algorithm>

namespace engine::json {

namespace {

// The escape of an ASCII character that JSON does not take as it is, as the library writes it.
void AppendEscape(std::string& out, unsigned char c) {
  switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
}

// The deepest nesting of objects and arrays in `text`, counted outside strings. One quick pass
// before parsing, where a check at each step of the parse would slow every parse down.
int Nesting(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

void detail::AppendString(std::string& out, std::string_view text) {
  if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
    // Beyond ASCII the library checks the UTF-8 and writes U+FFFD for what is invalid.
    out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
    return;
  }
  out += '"';
  size_t plainFrom = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.substr(plainFrom, i - plainFrom));
    AppendEscape(out, c);
    plainFrom = i + 1;
  }
  out.append(text.substr(plainFrom));
  out += '"';
}

std::optional<Json> Parse(std::string_view text, std::string* error) {
  if (Nesting(text) > kMaxDepth) {
    if (error) *error = "JSON nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return std::nullopt;
  }
  Json result = Json::parse(text.begin(), text.end(), nullptr, false);
  if (result.is_discarded()) {
    if (error) *error = "malformed JSON text";
    return std::nullopt;
  }
  return result;
}

}  // namespace engine::json
