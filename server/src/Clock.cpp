// System and test clocks.
#include "server/Clock.h"

namespace server {

// Tells the time from one of three sources: a manual value moved by Advance, a test start plus
// steadily elapsed time, or the system clock.
Clock::Clock() : steadyStart_(std::chrono::steady_clock::now()) {}

Clock::Clock(int64_t startMicros) : testStart_(startMicros), steadyStart_(std::chrono::steady_clock::now()) {}

Clock Clock::Manual(int64_t startMicros) {
  Clock clock;
  // Held through a shared pointer, so copies of a manual clock move together.
  clock.manual_ = std::make_shared<std::atomic<int64_t>>(startMicros);
  return clock;
}

void Clock::Advance(int64_t micros) {
  if (manual_) *manual_ += micros;
}

int64_t Clock::NowMicros() const {
  using namespace std::chrono;
  if (manual_) return manual_->load();
  if (testStart_) {
    return *testStart_ + duration_cast<microseconds>(steady_clock::now() - steadyStart_).count();
  }
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace server
