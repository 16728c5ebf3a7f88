// The route table of the server: a method and a full-path pattern per handler; a request that
// matches none gets a JSON 404, and a handler that throws a JSON 500.
#pragma once

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "server/HttpMessage.h"

namespace server {

class HttpRouter {
 public:
  using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;

  void Add(const std::string& method, const std::string& pattern, Handler handler);
  void Get(const std::string& pattern, Handler handler) { Add("GET", pattern, std::move(handler)); }
  void Post(const std::string& pattern, Handler handler) { Add("POST", pattern, std::move(handler)); }
  void Patch(const std::string& pattern, Handler handler) { Add("PATCH", pattern, std::move(handler)); }
  void Delete(const std::string& pattern, Handler handler) { Add("DELETE", pattern, std::move(handler)); }

  // Runs the first route matching the request; fills `request.matches` for it.
  HttpResponse Dispatch(HttpRequest& request) const;

 private:
  struct Route {
    std::string method;
    std::regex pattern;
    Handler handler;
  };
  std::vector<Route> routes_;
};

// The server's JSON error answer.
HttpResponse ErrorResponse(int status, const std::string& message);

}  // namespace server
