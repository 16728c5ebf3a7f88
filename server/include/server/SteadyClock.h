// The monotonic time that the server's own timers run on (the key set's refreshes, the token
// cache's lifetimes), and the wait for a deadline on it. The system's steady clock in the
// server; tests pass a clock that moves only when they move it, so no test waits on real time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace server {

class SteadyClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  virtual ~SteadyClock() = default;
  virtual TimePoint Now() const = 0;
  // Waits on `wake` (whose mutex `lock` holds) until a notification, `deadline`, or a spurious
  // wake-up: callers check their condition again, as with any condition variable.
  virtual void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, TimePoint deadline) = 0;

  // std::chrono::steady_clock; one for the whole process, never destroyed.
  static SteadyClock& System();
};

}  // namespace server
