// The server's sense of "now". In production it is the system clock; a test clock starts at a
// fixed instant and then runs forward with real time, so weekly rules can be tested at a known
// date while syncs still get distinct, ordered times. A manual clock, for tests in the same
// process, stands still until the test moves it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace server {

class Clock {
 public:
  // The system clock.
  Clock();
  // A test clock starting at `startMicros` (microseconds since the Unix epoch, UTC).
  explicit Clock(int64_t startMicros);
  // A clock at `startMicros` that moves only by Advance; its copies move with it.
  static Clock Manual(int64_t startMicros);

  // Moves a manual clock on by `micros`; does nothing to the other kinds.
  void Advance(int64_t micros);

  // Microseconds since the Unix epoch, UTC.
  int64_t NowMicros() const;
  int64_t NowSeconds() const { return NowMicros() / 1'000'000; }

 private:
  std::optional<int64_t> testStart_;
  std::chrono::steady_clock::time_point steadyStart_;
  std::shared_ptr<std::atomic<int64_t>> manual_;  // the manual clock's time
};

}  // namespace server
