// The clock reads the system clock in exactly one place, SampleSystemClock.
#include "engine/Clock.h"

#include <ctime>

namespace engine {

// Keeps scaled and unscaled game time and supplies the wall time. Advance moves both forward and
// takes a system sample, which Now returns until SetNow fixes a base; from then on Now is that
// base plus the real seconds advanced since.
void Clock::Advance(double realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  unscaledDeltaTime_ = realSeconds;
  deltaTime_ = realSeconds * timeScale_;
  realTime_ += realSeconds;
  time_ += deltaTime_;
  ++frameCount_;
  SampleSystemClock();
}

void Clock::SampleSystemClock() { systemNow_ = std::chrono::system_clock::now(); }

WallTime Clock::Now() const {
  if (!fixedBase_) {
    // Before the first Advance there is no sample, so the system clock is read directly.
    return systemNow_ == WallTime{} ? std::chrono::system_clock::now() : systemNow_;
  }
  auto elapsed = std::chrono::duration<double>(realTime_ - realTimeAtFixedBase_);
  return *fixedBase_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

int Clock::UtcOffsetMinutes() const {
  if (fixedOffset_) return *fixedOffset_;
  std::time_t t = std::chrono::system_clock::to_time_t(Now());
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff is in seconds east of UTC: 19800 gives 330 minutes.
  return static_cast<int>(local.tm_gmtoff / 60);
}

void Clock::SetNow(WallTime now, std::optional<int> utcOffsetMinutes) {
  fixedBase_ = now;
  realTimeAtFixedBase_ = realTime_;
  // Without a new offset, an earlier fixed one stays in force.
  if (utcOffsetMinutes) fixedOffset_ = utcOffsetMinutes;
}

void Clock::Reset() { *this = Clock{}; }

}  // namespace engine
