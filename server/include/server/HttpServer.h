// The HTTP(S) front of the game server: an event-driven listener (Boost.Beast on Asio) whose
// waiting connections hold no thread, a cap on each address's open connections, a deadline for
// each request head, the body limit, framing checks, JSON error bodies, and routes mapped onto
// GameApi and the optional web parts (the development issuer, the operator console).
#pragma once

#include <memory>
#include <string>

#include "server/AdminConsole.h"
#include "server/DevIssuer.h"
#include "server/GameApi.h"
#include "server/ServerSettings.h"
#include "server/TournamentApi.h"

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
  void Mount(TournamentApi& tournament);
  // Serves on the settings' number of threads until Stop() is called from another thread.
  bool Serve();
  // Ends Serve(); does nothing unless it is already running.
  void Stop();
  bool Running() const;

 private:
  struct Listener;
  const ServerSettings& settings_;
  std::unique_ptr<Listener> listener_;
};

}  // namespace server
