// Header lookup and the decoding of query strings and form bodies.
#include "server/HttpMessage.h"

#include <strings.h>

#include "server/HexDigits.h"

namespace server {

// Takes the first match in stored order, ignoring case; an absent header and an empty one both
// give "".
std::string HttpRequest::Header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  }
  return "";
}

std::vector<std::string> HttpRequest::HeaderValues(const std::string& name) const {
  std::vector<std::string> values;
  for (const auto& [key, value] : headers) {
    if (strcasecmp(key.c_str(), name.c_str()) == 0) values.push_back(value);
  }
  return values;
}

// An absent parameter also gives "", so callers that must tell the two apart ask HasParam first.
std::string HttpRequest::Param(const std::string& name) const {
  auto found = params.find(name);
  return found == params.end() ? "" : found->second;
}

std::string PercentDecode(const std::string& text, bool plusIsSpace) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // A cut-off or non-hex escape, such as "5%" or "%zz", is copied through unchanged.
    if (c == '%' && i + 2 < text.size()) {
      int high = HexValue(text[i + 1]);
      int low = HexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        // "%2B" gives 2 * 16 + 11 = 43, a plus sign that bypasses the space substitution below.
        out += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    out += plusIsSpace && c == '+' ? ' ' : c;
  }
  return out;
}

void AddUrlEncodedParams(const std::string& text, std::multimap<std::string, std::string>& params) {
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    std::string field = text.substr(start, end - start);
    if (!field.empty()) {
      size_t equals = field.find('=');
      // Without "=", the whole field is the name; "a=b=c" splits into "a" and "b=c".
      std::string name = field.substr(0, equals);
      std::string value = equals == std::string::npos ? "" : field.substr(equals + 1);
      // Decoded only after splitting, so an escaped "&" or "=" stays inside its name or value.
      params.emplace(PercentDecode(name, true), PercentDecode(value, true));
    }
    start = end + 1;
  }
}

}  // namespace server
