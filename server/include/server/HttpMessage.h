// The server's own view of one HTTP request and its answer, apart from the library that reads
// and writes them: what the routes need and nothing of the connection.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace server {

struct HttpRequest {
  std::string method;
  std::string path;  // percent-decoded, without the query string
  std::vector<std::pair<std::string, std::string>> headers;
  std::multimap<std::string, std::string> params;  // query string, then urlencoded form fields
  std::vector<std::string> matches;                // the route pattern's groups, the whole path first
  std::string body;
  std::string remoteAddress;

  // The first value of a header (names compare without case), or "".
  std::string Header(const std::string& name) const;
  // Every value of a header, in the order received.
  std::vector<std::string> HeaderValues(const std::string& name) const;
  // The first value of a parameter, or "".
  std::string Param(const std::string& name) const;
  bool HasParam(const std::string& name) const { return params.count(name) > 0; }
};

struct HttpResponse {
  int status = 200;
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;

  void SetContent(std::string content, std::string type) {
    body = std::move(content);
    contentType = std::move(type);
  }
  void SetHeader(const std::string& name, const std::string& value) { headers.emplace_back(name, value); }
  void Redirect(const std::string& location) {
    status = 302;
    SetHeader("Location", location);
  }
};

// Percent-decoding; `plusIsSpace` for query strings and form bodies.
std::string PercentDecode(const std::string& text, bool plusIsSpace);
// Adds the fields of "a=1&b=2" to `params`.
void AddUrlEncodedParams(const std::string& text, std::multimap<std::string, std::string>& params);

}  // namespace server
