// Parsing of outside JSON text with a depth limit, and the string part of writing records.
#include "engine/JsonRecord.h"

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

std::optional<Json> Parse(std::string_view text, std::string* error) {
  int depth = 0;
  bool tooDeep = false;
  auto limit = [&](int, Json::parse_event_t event, Json&) {
    if (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) {
      if (++depth > kMaxDepth) tooDeep = true;
    } else if (event == Json::parse_event_t::object_end || event == Json::parse_event_t::array_end) {
      --depth;
    }
    return !tooDeep;
  };
  Json result = Json::parse(text.begin(), text.end(), limit, false);
  if (tooDeep) {
    if (error) *error = "JSON nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return std::nullopt;
  }
  if (result.is_discarded()) {
    if (error) *error = "malformed JSON text";
    return std::nullopt;
  }
  return result;
}

}  // namespace engine::json
