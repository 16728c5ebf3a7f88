// The checks on a request's head that come before its body is read: framing or a Host that two
// readers could take apart differently (RFC 9112) is refused, and so is a head that is too large.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/HttpMessage.h"

namespace server {

struct Refusal {
  int status = 400;
  std::string message;
};

inline constexpr size_t kMaxHeadBytes = 16 * 1024;
inline constexpr size_t kMaxHeaderCount = 64;
// Of one chunk's extensions (after its size, up to its line end): they carry nothing here.
inline constexpr size_t kMaxChunkExtensionBytes = 256;

// The raw head up to and including its blank line: folded lines and too many header lines.
std::optional<Refusal> CheckHeadLines(std::string_view head);
// The parsed headers: one Content-Length at most, as a number within `bodyLimit`, and no
// Transfer-Encoding but a single "chunked" without a Content-Length.
std::optional<Refusal> CheckFraming(const HttpRequest& request, size_t bodyLimit);
// One Host at most, and one in every HTTP/1.1 request; `version` is 10 or 11.
std::optional<Refusal> CheckHost(const HttpRequest& request, unsigned version);

}  // namespace server
