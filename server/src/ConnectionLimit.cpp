// Per-address connection counting; an address with no open connection leaves the map.
#include "server/ConnectionLimit.h"

namespace server {

std::shared_ptr<void> ConnectionLimit::Admit(const std::string& address) {
  std::lock_guard lock(mutex_);
  int& count = open_[address];
  if (count >= perAddress_) return nullptr;
  ++count;
  // The limit outlives every connection: the server owns it and joins its threads first.
  return std::shared_ptr<void>(static_cast<void*>(this), [this, address](void*) { Release(address); });
}

void ConnectionLimit::Release(const std::string& address) {
  std::lock_guard lock(mutex_);
  auto found = open_.find(address);
  if (found != open_.end() && --found->second <= 0) open_.erase(found);
}

}  // namespace server
