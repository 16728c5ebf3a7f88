// Fixed-window attempt counts with an amortised sweep of passed windows.
#include "server/AttemptLimiter.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

namespace server {

// Counts attempts per key in windows that open at the key's first use. Allowed, Count and TryCount
// take mutex_ and then go through Current, so Current and DropPassed rely on the lock being held.
// Allowed followed by Count leaves a gap between the two; TryCount tests and counts under one
// lock, so simultaneous attempts cannot exceed the limit.
AttemptLimiter::Window& AttemptLimiter::Current(const std::string& key, int64_t nowSeconds) {
  if (windows_.size() >= pruneAt_) DropPassed(nowSeconds);
  Window& window = windows_[key];
  // With a 60-second window opened at 100, time 159 still falls inside and 160 opens a new one.
  if (nowSeconds - window.start >= windowSeconds_) window = Window{0, nowSeconds};
  return window;
}

void AttemptLimiter::DropPassed(int64_t nowSeconds) {
  std::erase_if(windows_, [&](const auto& entry) { return nowSeconds - entry.second.start >= windowSeconds_; });
  // Sweeping again only once the table has doubled keeps each attempt's share of the work small.
  pruneAt_ = std::max<size_t>(1024, windows_.size() * 2);
}

bool AttemptLimiter::Allowed(const std::string& key, int64_t nowSeconds) {
  std::lock_guard lock(mutex_);
  return Current(key, nowSeconds).count < limit_;
}

void AttemptLimiter::Count(const std::string& key, int64_t nowSeconds) {
  std::lock_guard lock(mutex_);
  ++Current(key, nowSeconds).count;
}

bool AttemptLimiter::TryCount(const std::string& key, int64_t nowSeconds) {
  std::lock_guard lock(mutex_);
  Window& window = Current(key, nowSeconds);
  if (window.count >= limit_) return false;
  ++window.count;
  return true;
}

void AttemptLimiter::Forget(const std::string& key) {
  std::lock_guard lock(mutex_);
  windows_.erase(key);
}

// Takes the same steps as the free function server::AddressKey; change both together or their keys
// will differ.
std::string AttemptLimiter::AddressKey(const std::string& remote) {
  in6_addr address{};
  if (remote.find(':') == std::string::npos || inet_pton(AF_INET6, remote.c_str(), &address) != 1) return remote;
  char text[INET6_ADDRSTRLEN] = {};
  if (IN6_IS_ADDR_V4MAPPED(&address)) {
    inet_ntop(AF_INET, address.s6_addr + 12, text, sizeof text);
    return text;
  }
  std::memset(address.s6_addr + 8, 0, 8);
  inet_ntop(AF_INET6, &address, text, sizeof text);
  return std::string(text) + "/64";
}

}  // namespace server
