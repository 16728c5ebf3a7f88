// Helpers of the web routes' answers.
#include "server/WebAnswer.h"

#include "engine/JsonRecord.h"
#include "server/Replies.h"

namespace server {

// Builds a route's JSON error answer and escapes text for HTML and for URLs.
WebAnswer WebError(int status, const std::string& message) {
  return WebAnswer{status, "application/json", engine::json::Write(Reply{false, message}), {}};
}

// Each character is replaced once, in a single pass, so the ampersands of the entities are not
// escaped again.
std::string HtmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

std::string UrlEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so that bytes above 127 give a table index of 0 to 15: the UTF-8 bytes C3 A9 become
  // %C3%A9. A space becomes %20, not a plus.
  for (unsigned char c : text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out.push_back(static_cast<char>(c));
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace server
