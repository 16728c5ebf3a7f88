// The test steady clock.
#include "ManualSteadyClock.h"

namespace servertest {

ManualSteadyClock::TimePoint ManualSteadyClock::Now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

void ManualSteadyClock::WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake,
                                  TimePoint deadline) {
  {
    std::lock_guard state(mutex_);
    if (now_ >= deadline) return;
    waiterMutex_ = lock.mutex();
    waiterWake_ = &wake;
    deadline_ = deadline;
    ++sleeps_;
  }
  slept_.notify_all();
  // Advance takes the waiter's mutex before it wakes it, so a time moved on after the check
  // above is not missed: the waiter is in wait() by then.
  wake.wait(lock);
  std::lock_guard state(mutex_);
  waiterMutex_ = nullptr;
  waiterWake_ = nullptr;
  deadline_.reset();
}

int64_t ManualSteadyClock::Advance(std::chrono::steady_clock::duration by) {
  std::mutex* waiterMutex;
  std::condition_variable* waiterWake;
  int64_t sleeps;
  {
    std::lock_guard state(mutex_);
    now_ += by;
    waiterMutex = waiterMutex_;
    waiterWake = waiterWake_;
    sleeps = sleeps_;
  }
  if (waiterMutex) {
    std::lock_guard waiter(*waiterMutex);
    waiterWake->notify_all();
  }
  return sleeps;
}

int64_t ManualSteadyClock::Sleeps() const {
  std::lock_guard state(mutex_);
  return sleeps_;
}

bool ManualSteadyClock::WaitForSleepAfter(int64_t sleeps) const {
  std::unique_lock state(mutex_);
  return slept_.wait_for(state, std::chrono::minutes(1), [&] { return sleeps_ > sleeps; });
}

bool ManualSteadyClock::AdvanceAndSettle(std::chrono::steady_clock::duration by) {
  return WaitForSleepAfter(Advance(by));
}

std::optional<ManualSteadyClock::TimePoint> ManualSteadyClock::Deadline() const {
  std::lock_guard state(mutex_);
  return deadline_;
}

}  // namespace servertest
