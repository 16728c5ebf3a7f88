// How the boot registers a new player with the game server, and sends a change whose sync
// never arrived in an earlier run. The online client installs the
// real registration; until then the default reports "no network" at once, so the boot goes on
// and the next start tries again.
#pragma once

#include <memory>

#include "engine/Routine.h"

namespace core {

class PlayerRegistration {
 public:
  virtual ~PlayerRegistration() = default;
  // A routine that ends when registration is over, successfully or not; on success it has
  // stored the new server id in the profile.
  virtual engine::Routine RigsterUser() = 0;
  // Starts the session sync when an earlier one never reached the server; without a server,
  // nothing.
  virtual void SendUnsentSync() {}

  static PlayerRegistration& Current();
  // Replaces the registration in use; nullptr restores the "no network" default.
  static void Install(std::unique_ptr<PlayerRegistration> registration);
};

}  // namespace core
