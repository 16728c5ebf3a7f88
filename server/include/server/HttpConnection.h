// One client connection of the server, plain or TLS, served with asynchronous reads and
// writes: a connection that waits for its client holds no thread. Each request's head must
// arrive whole within the head timeout, its body within the read timeout and under the body
// limit however it is framed (a chunked body counted as sent: data, size lines, extensions of a
// few bytes at most, and trailers no larger than a head). A ready request starts its route on the thread that read it;
// the answer may come from another thread, and is written on the connection's own loop.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include "server/HttpRouter.h"
#include "server/OwedAnswers.h"
#include "server/TrustedProxies.h"

namespace server {

struct ConnectionRules {
  size_t bodyLimit = 64 * 1024;
  // From the moment the connection waits for a request (after connecting or answering) to
  // the head's blank line: an idle kept-alive connection closes then too.
  std::chrono::seconds headTimeout{10};
  std::chrono::seconds readTimeout{10};  // for a body, and for writing an answer
  // Called after each answer, e.g. to log it; may be empty.
  std::function<void(const HttpRequest&, int status)> onAnswer;
  // Counts the answers routes still owe; may be null.
  OwedAnswers* owed = nullptr;
  // Whose X-Forwarded-For names the request's client address; null trusts nobody's.
  const TrustedProxies* trustedProxies = nullptr;
};

// Serves `socket` until the client leaves or breaks the rules; `tls` is null for plain HTTP.
// `ticket` is held until the connection closes (see ConnectionLimit); `active` (may be null)
// counts the connection from its first whole request head until it closes.
void StartHttpConnection(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context* tls, const HttpRouter& router,
                         const ConnectionRules& rules, std::shared_ptr<void> ticket, std::atomic<int>* active);

// Answers `status` with the JSON error `message` on a fresh socket, then closes it.
void RefuseConnection(boost::asio::ip::tcp::socket& socket, int status, const std::string& message);

}  // namespace server
