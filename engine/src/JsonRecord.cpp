// Parsing of outside JSON text with a depth limit.
#include "engine/JsonRecord.h"

namespace engine::json {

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
