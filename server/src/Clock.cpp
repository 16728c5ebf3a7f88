// System and test clocks.
#include "server/Clock.h"

namespace server {

Clock::Clock() : steadyStart_(std::chrono::steady_clock::now()) {}

Clock::Clock(int64_t startMicros) : testStart_(startMicros), steadyStart_(std::chrono::steady_clock::now()) {}

int64_t Clock::NowMicros() const {
  using namespace std::chrono;
  if (testStart_) {
    return *testStart_ + duration_cast<microseconds>(steady_clock::now() - steadyStart_).count();
  }
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace server
