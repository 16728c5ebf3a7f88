// The HTTP(S) front of the game server: cpp-httplib with TCP_NODELAY, a thread pool sized for
// the expected connections, a body limit, header and read timeouts, framing checks, JSON error
// bodies, and routes mapped onto GameApi.
#pragma once

#include <memory>
#include <string>

#include "server/GameApi.h"
#include "server/ServerSettings.h"

namespace httplib {
class Server;
}

namespace server {

class HttpServer {
 public:
  HttpServer(const ServerSettings& settings, GameApi& api);
  ~HttpServer();

  // Binds the listen address; returns the bound port, or -1 with the reason in `error`.
  int Bind(std::string* error);
  // Serves until Stop() is called from another thread or a signal handler's helper.
  bool Serve();
  void Stop();

 private:
  void AddRoutes();

  const ServerSettings& settings_;
  GameApi& api_;
  std::unique_ptr<httplib::Server> http_;
};

}  // namespace server
