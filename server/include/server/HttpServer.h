// The HTTP(S) front of the game server: cpp-httplib with TCP_NODELAY, a thread pool sized for
// the expected connections, a body limit, header and read timeouts, framing checks, JSON error
// bodies, and routes mapped onto GameApi and the optional web parts (the development issuer,
// the operator console).
#pragma once

#include <memory>
#include <string>

#include "server/AdminConsole.h"
#include "server/DevIssuer.h"
#include "server/GameApi.h"
#include "server/ServerSettings.h"

namespace httplib {
class Server;
}

namespace server {

class HttpServer {
 public:
  explicit HttpServer(const ServerSettings& settings);
  ~HttpServer();

  // Binds the listen address; returns the bound port, or -1 with the reason in `error`.
  int Bind(std::string* error);
  // Adds the routes of a part; each part must outlive the server.
  void Mount(GameApi& api);
  void Mount(DevIssuer& issuer);
  void Mount(AdminConsole& console);
  // Serves until Stop() is called from another thread or a signal handler's helper.
  bool Serve();
  // Ends Serve(); does nothing unless it is already running.
  void Stop();
  bool Running() const;

 private:
  const ServerSettings& settings_;
  std::unique_ptr<httplib::Server> http_;
  int listenSocket_ = -1;  // the last socket made for listening, to widen its backlog
};

}  // namespace server
