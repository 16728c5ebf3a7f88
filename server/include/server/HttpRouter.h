// The route table of the server: a method and a full-path pattern per handler; a request that
// matches none gets a JSON 404 (405 with Allow when the path has routes of other methods, 501
// for a method HTTP does not define), and a handler that throws a JSON 500. A route either answers
// on the event loop that read its request, runs on a worker thread because it waits (the
// database, a password check, speech), or answers later by itself (a sync, once committed).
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
  // Hands the answer to the connection: called once, from any thread.
  using Respond = std::function<void(HttpResponse)>;
  // A route that answers through `respond` when its work is done; it must not wait itself.
  using AsyncHandler = std::function<void(const HttpRequest&, Respond)>;
  // Runs a job on a thread that may wait.
  using Offload = std::function<void(std::function<void()>)>;

  enum class Runs { OnLoop, OnWorker };
  // Asked at each request of a route that waits only sometimes: true runs it on a worker.
  using WaitsNow = std::function<bool()>;

  void Add(const std::string& method, const std::string& pattern, Handler handler, Runs runs);
  void Add(const std::string& method, const std::string& pattern, Handler handler, WaitsNow waitsNow);
  void AddAsync(const std::string& method, const std::string& pattern, AsyncHandler handler);
  void Get(const std::string& pattern, Handler handler, Runs runs = Runs::OnLoop) {
    Add("GET", pattern, std::move(handler), runs);
  }
  void Post(const std::string& pattern, Handler handler, Runs runs = Runs::OnLoop) {
    Add("POST", pattern, std::move(handler), runs);
  }
  void Patch(const std::string& pattern, Handler handler, Runs runs = Runs::OnLoop) {
    Add("PATCH", pattern, std::move(handler), runs);
  }
  void Delete(const std::string& pattern, Handler handler, Runs runs = Runs::OnLoop) {
    Add("DELETE", pattern, std::move(handler), runs);
  }
  // Where Runs::OnWorker routes run; without it they run where the request was read.
  void SetOffload(Offload offload) { offload_ = std::move(offload); }

  // Runs the first route matching the request (filling `request.matches` for it) and answers
  // through `respond`, at once or later; `request` must stay as it is until the answer.
  void Dispatch(HttpRequest& request, Respond respond) const;

 private:
  struct Route {
    std::string method;
    std::regex pattern;
    AsyncHandler handler;
  };
  std::vector<Route> routes_;
  Offload offload_;
};

// The server's JSON error answer.
HttpResponse ErrorResponse(int status, const std::string& message);

}  // namespace server
