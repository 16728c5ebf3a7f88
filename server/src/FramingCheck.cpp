// Refusing ambiguous framing before the body is read, so that no request hides in another's.
#include "server/FramingCheck.h"

#include <charconv>

namespace server {
namespace {

// Decides from the parsed header list and the raw head whether a request may be read further.
// CheckHeadLines works on the raw bytes, while CheckFraming and CheckHost count how often a header
// occurs, since a repeated one could be read two ways. Each check returns the first Refusal it
// meets, or nullopt when it has no objection.
size_t CountOf(const HttpRequest& request, const char* name) { return request.HeaderValues(name).size(); }

}  // namespace

std::optional<Refusal> CheckHeadLines(std::string_view head) {
  size_t lines = 0;
  for (size_t at = head.find("\r\n"); at != std::string_view::npos && at + 2 < head.size();
       at = head.find("\r\n", at + 2)) {
    char first = head[at + 2];
    if (first == ' ' || first == '\t') return Refusal{400, "a header line is folded (obs-fold)"};
    // The blank line that ends the head is not counted, nor is the request line: "GET / HTTP/1.1",
    // "Host: a" and the blank line give lines = 1.
    if (head.compare(at + 2, 2, "\r\n") != 0 && ++lines > kMaxHeaderCount)
      return Refusal{431, "the request headers are too large"};
  }
  return std::nullopt;
}

std::optional<Refusal> CheckFraming(const HttpRequest& request, size_t bodyLimit) {
  size_t lengths = CountOf(request, "Content-Length");
  size_t encodings = CountOf(request, "Transfer-Encoding");
  if (lengths > 1) return Refusal{400, "the request has more than one Content-Length"};
  if (encodings > 1) return Refusal{400, "the request has more than one Transfer-Encoding"};
  if (encodings == 1 && lengths == 1) return Refusal{400, "the request has both Content-Length and Transfer-Encoding"};
  if (encodings == 1 && request.Header("Transfer-Encoding") != "chunked")
    return Refusal{400, "the only Transfer-Encoding understood is chunked"};
  if (lengths == 1) {
    std::string text = request.Header("Content-Length");
    size_t length = 0;
    // Reading into an unsigned type refuses "-1" and "+5", a value beyond size_t sets code, and
    // "12abc" stops with end short of the text's end.
    auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || code != std::errc() || end != text.data() + text.size())
      return Refusal{400, "the Content-Length is not a number"};
    if (length > bodyLimit)
      return Refusal{413, "the request body is larger than " + std::to_string(bodyLimit) + " bytes"};
  }
  return std::nullopt;
}

std::optional<Refusal> CheckHost(const HttpRequest& request, unsigned version) {
  size_t hosts = CountOf(request, "Host");
  if (hosts > 1) return Refusal{400, "the request has more than one Host"};
  if (hosts == 0 && version >= 11) return Refusal{400, "an HTTP/1.1 request needs a Host"};
  return std::nullopt;
}

}  // namespace server
