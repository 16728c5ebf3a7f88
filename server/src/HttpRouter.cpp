// Matching requests onto routes, with the JSON answers for no route and for a failed handler.
#include "server/HttpRouter.h"

#include "server/Replies.h"

namespace server {
namespace {

// Keeps a list of routes and hands each request to the first one whose method and whole path
// match. Add wraps a plain handler into an asynchronous one that decides per request whether to
// run in place or through offload_; AddAsync stores it and Dispatch calls it. An exception from a
// handler becomes a 500, and a request that fits no route gets a 404.
HttpResponse Failed() { return ErrorResponse(500, "the server failed on this request"); }

// The handler's answer, or a JSON 500 when it throws.
HttpResponse Run(const HttpRouter::Handler& handler, const HttpRequest& request) {
  HttpResponse response;
  try {
    handler(request, response);
  } catch (...) {
    return Failed();
  }
  return response;
}

}  // namespace

HttpResponse ErrorResponse(int status, const std::string& message) {
  HttpResponse response;
  response.status = status;
  response.SetContent(engine::json::Write(Reply{false, message}), "application/json");
  return response;
}

void HttpRouter::Add(const std::string& method, const std::string& pattern, Handler handler, Runs runs) {
  // An empty WaitsNow keeps the handler on the calling thread; one that returns true sends it to
  // offload_ whenever that is set.
  Add(method, pattern, std::move(handler), runs == Runs::OnWorker ? WaitsNow([] { return true; }) : WaitsNow());
}

void HttpRouter::Add(const std::string& method, const std::string& pattern, Handler handler, WaitsNow waitsNow) {
  AddAsync(method, pattern,
           [this, handler = std::move(handler), waitsNow = std::move(waitsNow)](const HttpRequest& request,
                                                                                Respond respond) {
             if (!offload_ || !waitsNow || !waitsNow()) return respond(Run(handler, request));
             // The job refers to the stored handler and the request without copying them, so both
             // must live until it has run.
             offload_([&handler, &request, respond = std::move(respond)] { respond(Run(handler, request)); });
           });
}

void HttpRouter::AddAsync(const std::string& method, const std::string& pattern, AsyncHandler handler) {
  routes_.push_back(Route{method, std::regex(pattern), std::move(handler)});
}

void HttpRouter::Dispatch(HttpRequest& request, Respond respond) const {
  for (const auto& route : routes_) {
    std::smatch match;
    if (route.method != request.method || !std::regex_match(request.path, match, route.pattern)) continue;
    // Copied as strings: entry 0 is the whole path, entry 1 the pattern's first group.
    request.matches.assign(match.begin(), match.end());
    try {
      route.handler(request, respond);
    } catch (...) {
      respond(Failed());  // the connection takes only the first answer
    }
    return;
  }
  respond(ErrorResponse(404, "no such route on this server"));
}

}  // namespace server
