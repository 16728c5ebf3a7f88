// The one clock of the engine: frame time, real time, a time scale and the wall clock.
// It is advanced once per frame, so every controller and routine sees the same "now";
// tests and automation drive it and may fix the wall clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

class Clock {
 public:
  // Advances by one frame of `realSeconds`; scaled time advances by realSeconds * timeScale.
  void Advance(double realSeconds);

  double DeltaTime() const { return deltaTime_; }
  double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  double Time() const { return time_; }
  double RealTime() const { return realTime_; }
  std::int64_t FrameCount() const { return frameCount_; }
  double TimeScale() const { return timeScale_; }
  void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

  // Wall clock: the system clock sampled at the last Advance, or a fixed start set by a test
  // that then moves on with real (unscaled) frame time.
  WallTime Now() const;
  // Offset of local time from UTC, in minutes, at Now().
  int UtcOffsetMinutes() const;
  void SetNow(WallTime now, std::optional<int> utcOffsetMinutes = std::nullopt);
  bool NowIsFixed() const { return fixedBase_.has_value(); }

  void Reset();

 private:
  void SampleSystemClock();

  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double time_ = 0;
  double realTime_ = 0;
  double timeScale_ = 1;
  std::int64_t frameCount_ = 0;
  WallTime systemNow_{};
  std::optional<WallTime> fixedBase_;
  double realTimeAtFixedBase_ = 0;
  std::optional<int> fixedOffset_;
};

}  // namespace engine
