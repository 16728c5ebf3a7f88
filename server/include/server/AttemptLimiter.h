// A rate limit held in memory: attempts counted per key in fixed windows, as for operator
// sign-ins per address and per name, and registrations per address. Keys whose window has
// passed are dropped as the table grows, so many callers cannot grow it without bound.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server {

class AttemptLimiter {
 public:
  AttemptLimiter(int limit, int64_t windowSeconds) : limit_(limit), windowSeconds_(windowSeconds) {}

  // True while `key` has attempts left in its window at `nowSeconds`.
  bool Allowed(const std::string& key, int64_t nowSeconds);
  // Counts one attempt for `key`, starting a window when its last one has passed.
  void Count(const std::string& key, int64_t nowSeconds);
  // Allowed, then counted, as one step: parallel callers never exceed the limit between them.
  bool TryCount(const std::string& key, int64_t nowSeconds);
  // Clears the key's attempts (a sign-in that succeeded).
  void Forget(const std::string& key);

  // The key of a caller's address: IPv4 as it is (also when mapped into IPv6), IPv6 by its
  // /64 prefix, which one subscriber usually holds whole.
  static std::string AddressKey(const std::string& remote);

 private:
  struct Window {
    int count = 0;
    int64_t start = 0;
  };

  // The key's window at `nowSeconds`, fresh when the stored one has passed; needs mutex_.
  Window& Current(const std::string& key, int64_t nowSeconds);
  void DropPassed(int64_t nowSeconds);  // needs mutex_

  const int limit_;
  const int64_t windowSeconds_;
  std::mutex mutex_;  // guards windows_ and pruneAt_
  std::unordered_map<std::string, Window> windows_;
  size_t pruneAt_ = 1024;  // the table's size that sets off the next sweep of passed windows
};

}  // namespace server
