// The answer of a web route that is not a game route (the development sign-in issuer, the
// operator console): any content type, extra headers such as Location or Set-Cookie, and the
// request parameters it reads (query string and form fields, first value of each name).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace server {

using WebParams = std::map<std::string, std::string>;

struct WebAnswer {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

// A 4xx or 5xx answer with the server's JSON error body.
WebAnswer WebError(int status, const std::string& message);
// Text safe inside HTML element content and quoted attribute values.
std::string HtmlEscape(const std::string& text);

}  // namespace server
