// Whether the game may try the network at all; a "no" makes online features show their
// "not connected" message instead of sending a request bound to fail.
#pragma once

namespace services {

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool IsReachable() = 0;
};

}  // namespace services
