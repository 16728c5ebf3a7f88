// Helpers of the web routes' answers.
#include "server/WebAnswer.h"

#include "engine/JsonRecord.h"
#include "server/Replies.h"

namespace server {

WebAnswer WebError(int status, const std::string& message) {
  return WebAnswer{status, "application/json", engine::json::Write(Reply{false, message}), {}};
}

// Reads each input character once, so the ampersands it writes are not escaped again; a second
// call on the result would do that. Both quote characters are replaced, so the text also fits
// inside quoted attributes.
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

}  // namespace server
