// A steady clock for tests: it stands still until the test moves it, and tells the test when
// the thread waiting on it has gone back to sleep, so a test can ask "what did the thread do
// once the time had come" without sleeping for real. One waiting thread at a time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

#include "server/SteadyClock.h"

namespace servertest {

class ManualSteadyClock final : public server::SteadyClock {
 public:
  TimePoint Now() const override;
  void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, TimePoint deadline) override;

  // Moves the time on and wakes the waiting thread; answers Sleeps() as of that moment, so
  // every later sleep is one that saw the new time. Not while the waiting thread's owner is
  // being destroyed.
  int64_t Advance(std::chrono::steady_clock::duration by);
  // How many times a thread has gone to sleep on the clock so far.
  int64_t Sleeps() const;
  // Waits (on real time, generously) until a thread sleeps for the time after `sleeps`:
  // then it does nothing more until woken. False after a minute.
  bool WaitForSleepAfter(int64_t sleeps) const;
  // Advance, then wait for the woken thread to do what was due and sleep again.
  bool AdvanceAndSettle(std::chrono::steady_clock::duration by);
  // The deadline the sleeping thread waits for; nullopt when none sleeps.
  std::optional<TimePoint> Deadline() const;

 private:
  mutable std::mutex mutex_;  // guards everything below
  mutable std::condition_variable slept_;
  TimePoint now_ = TimePoint(std::chrono::hours(1000));  // a fixed, arbitrary start
  int64_t sleeps_ = 0;
  // The sleeping thread's wait, so that Advance can wake it.
  std::mutex* waiterMutex_ = nullptr;
  std::condition_variable* waiterWake_ = nullptr;
  std::optional<TimePoint> deadline_;
};

}  // namespace servertest
