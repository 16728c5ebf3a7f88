// Parsing of outside JSON text with a depth limit, and the string part of writing records.
#include "engine/JsonRecord.h"

#include <algorithm>

namespace engine::json {

void detail::AppendString(std::string& out, std::string_view text) {
  bool plain = true;
  for (char c : text) {
    if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
      plain = false;
      break;
    }
  }
  if (!plain) {
    // Escapes, and invalid UTF-8 replaced by U+FFFD, as the library always wrote them.
    out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

namespace {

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
