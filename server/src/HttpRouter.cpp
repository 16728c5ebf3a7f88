// Matching requests onto routes, with the JSON answers for no route and for a failed handler.
#include "server/HttpRouter.h"

#include "server/Replies.h"

namespace server {

HttpResponse ErrorResponse(int status, const std::string& message) {
  HttpResponse response;
  response.status = status;
  response.SetContent(engine::json::Write(Reply{false, message}), "application/json");
  return response;
}

void HttpRouter::Add(const std::string& method, const std::string& pattern, Handler handler) {
  routes_.push_back(Route{method, std::regex(pattern), std::move(handler)});
}

HttpResponse HttpRouter::Dispatch(HttpRequest& request) const {
  for (const auto& route : routes_) {
    std::smatch match;
    if (route.method != request.method || !std::regex_match(request.path, match, route.pattern)) continue;
    request.matches.assign(match.begin(), match.end());
    HttpResponse response;
    try {
      route.handler(request, response);
    } catch (...) {
      return ErrorResponse(500, "the server failed on this request");
    }
    return response;
  }
  return ErrorResponse(404, "no such route on this server");
}

}  // namespace server
