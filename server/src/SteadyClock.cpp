// The system's steady clock behind SteadyClock.
#include "server/SteadyClock.h"

namespace server {
namespace {

class SystemSteadyClock final : public SteadyClock {
 public:
  TimePoint Now() const override { return std::chrono::steady_clock::now(); }
  void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, TimePoint deadline) override {
    wake.wait_until(lock, deadline);
  }
};

}  // namespace

SteadyClock& SteadyClock::System() {
  static SystemSteadyClock* clock = new SystemSteadyClock;  // outlives every thread that waits on it
  return *clock;
}

}  // namespace server
