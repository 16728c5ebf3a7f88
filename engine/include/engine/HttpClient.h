// HTTP requests on libcurl's multi interface, stepped once per frame on the main thread: no
// threads of its own, no blocking. GET, POST, PATCH and DELETE with headers and a body;
// pictures and sounds are the same call, their bytes in the response body.
//
//   auto request = http.Send({"POST", url, {{"Content-Type", "application/json"}}, body});
//   ... every frame: http.Step(); when request->IsDone(), read request->Response().
//
// Dropping the last handle to a request cancels it. Only http and https addresses are used,
// also when following redirects.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequestSpec {
  std::string method = "GET";  // "GET", "POST", "PATCH" or "DELETE"
  std::string url;
  std::vector<HttpHeader> headers;  // sent in this order
  std::string body;
};

struct HttpResponse {
  // True when no HTTP answer arrived: refused, unreachable, timed out, cancelled, too large,
  // or the request itself was unusable. An HTTP error status is not a connection error.
  bool connectionError = false;
  long status = 0;  // HTTP status, 0 when no answer arrived
  std::string body;
  std::string errorText;  // what went wrong, for the log; empty on an answer
};

struct HttpClientOptions {
  std::string caFile;  // CA bundle for TLS; empty uses the system's
  long connectTimeoutMs = 10'000;
  long totalTimeoutMs = 30'000;
  std::size_t maxResponseBytes = 16 << 20;  // larger answers fail as connection errors
};

class HttpClient;
namespace detail {
struct HttpRequestState;
struct HttpClientState;
}  // namespace detail

// One request in flight or finished. Its response is final once IsDone() is true.
class HttpRequest {
 public:
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool IsDone() const;
  const HttpResponse& Response() const;

 private:
  friend class HttpClient;
  explicit HttpRequest(std::unique_ptr<detail::HttpRequestState> state);

  std::unique_ptr<detail::HttpRequestState> state_;
};

class HttpClient {
 public:
  explicit HttpClient(HttpClientOptions options = {});
  // Requests still running end as connection errors ("the HTTP client was shut down").
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a request; it makes progress in Step(). A request that cannot be made (unknown
  // method, not an http or https address, a line break in a header) is done at once with
  // connectionError and the reason in errorText.
  std::shared_ptr<HttpRequest> Send(HttpRequestSpec spec);
  // Moves every request on without waiting; finished requests become done. Main thread only.
  void Step();
  // Requests sent and neither done nor cancelled.
  int ActiveCount() const;

 private:
  // Shared with the requests, which find through it whether the client still exists.
  std::shared_ptr<detail::HttpClientState> state_;
  HttpClientOptions options_;
};

}  // namespace engine
