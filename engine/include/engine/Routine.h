// Routines: C++20 coroutines stepped by the frame loop, owned by a GameObject and stopped
// with it. A routine is lazy: nothing runs until it is started on an owner (its first step
// then runs at once) or awaited by another routine (it then runs as part of that one).
//
//   engine::Routine Flip(CardUI& card) {
//     card.PlayFlip();
//     co_await engine::WaitForSeconds{0.5f};
//   }
//   owner.StartRoutine(Flip(card));
//
// Every wait resumes on a later frame, never the one that suspended.
//
// The awaitables below have constructors on purpose: GCC 12 destroys members of a temporary
// aggregate made with braces inside a co_await expression twice. Give any awaitable or
// argument built inside `co_await ...` a constructor, or build it in a local first.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// What one started routine is waiting for; shared by the routine and the routines it awaits.
struct RoutineState {
  std::coroutine_handle<> innermost;   // the coroutine to resume next
  std::function<bool()> wait;          // resume once this is true (empty: next frame)
  std::int64_t notBeforeFrame = 0;     // waits never end on the frame that started them
  // A timed wait's end (scaled or real seconds; < 0: not a timed wait), so a window can sleep
  // until then.
  double endsAtScaled = -1;
  double endsAtReal = -1;
  bool done = false;
  std::exception_ptr failure;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it inside the awaiting one; the awaiter continues when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class RoutineRunner;
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Id of a started routine; stays safe to ask about after the routine has ended.
struct RoutineId {
  std::uint64_t value = 0;
  friend bool operator==(RoutineId, RoutineId) = default;
};

namespace detail {
// Marks the awaiting routine as waiting for `condition` (empty: just the next frame); a timed
// wait also tells when it ends.
void Suspend(Routine::Handle routine, std::function<bool()> condition, double endsAtScaled = -1,
             double endsAtReal = -1);
double ScaledTime();
double RealTime();
bool IsRunning(RoutineId id);
}  // namespace detail

// Resumes on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::Suspend(h, {}); }
  void await_resume() const noexcept {}
};

// Resumes once `seconds` of scaled time have passed.
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    double end = detail::ScaledTime() + seconds;
    detail::Suspend(h, [end] { return detail::ScaledTime() >= end - 1e-9; }, end);
  }
  void await_resume() const noexcept {}
};

// Resumes once `seconds` of real time have passed, whatever the time scale.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    double end = detail::RealTime() + seconds;
    detail::Suspend(h, [end] { return detail::RealTime() >= end - 1e-9; }, -1, end);
  }
  void await_resume() const noexcept {}
};

// Resumes on the first later frame on which `condition` is true.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::Suspend(h, condition); }
  void await_resume() const noexcept {}
};

// Resumes once the routine `id` (started elsewhere) has ended or been stopped.
struct WaitForRoutine {
  explicit WaitForRoutine(RoutineId watched) : id(watched) {}
  RoutineId id;
  bool await_ready() const { return !detail::IsRunning(id); }
  void await_suspend(Routine::Handle h) const {
    RoutineId watched = id;
    detail::Suspend(h, [watched] { return !detail::IsRunning(watched); });
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
