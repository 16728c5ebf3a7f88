// The server's sense of "now". In production it is the system clock; a test clock starts at a
// fixed instant and then runs forward with real time, so weekly rules can be tested at a known
// date while syncs still get distinct, ordered times.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace server {

class Clock {
 public:
  // The system clock.
  Clock();
  // A test clock starting at `startMicros` (microseconds since the Unix epoch, UTC).
  explicit Clock(int64_t startMicros);

  // Microseconds since the Unix epoch, UTC.
  int64_t NowMicros() const;
  int64_t NowSeconds() const { return NowMicros() / 1'000'000; }

 private:
  std::optional<int64_t> testStart_;
  std::chrono::steady_clock::time_point steadyStart_;
};

}  // namespace server
