// Awaiting an HTTP request inside a routine, on the engine's client:
//
//   engine::HttpResponse answer = co_await engine::SendHttp({"GET", url});
//
// The routine resumes on the first frame after the transfer has finished.
#pragma once

#include <memory>

#include "engine/HttpClient.h"
#include "engine/Routine.h"

namespace engine {

struct HttpAwaiter {
  explicit HttpAwaiter(std::shared_ptr<HttpRequest> r) : request(std::move(r)) {}
  std::shared_ptr<HttpRequest> request;
  bool await_ready() const { return request->IsDone(); }
  void await_suspend(Routine::Handle h) const {
    auto watched = request;
    detail::Suspend(h, [watched] { return watched->IsDone(); });
  }
  HttpResponse await_resume() const { return request->Response(); }
};

// Sends the request on the engine's HTTP client; await the result for the response. Build it
// in a local variable, not in braces inside the co_await (see Routine.h).
HttpAwaiter SendHttp(HttpRequestSpec spec);

}  // namespace engine
