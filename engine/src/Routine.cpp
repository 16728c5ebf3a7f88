// Coroutine plumbing: child routines run inside their parent, sharing the parent's state.
#include "engine/Routine.h"

#include "engine/Engine.h"

namespace engine {

// Passes control between nested coroutines by symmetric transfer. Awaiting a child stores the
// parent as its continuation, lends it the parent's state and makes it the innermost routine, the
// one the runner resumes. A finished child hands control back to that parent, while a routine with
// no continuation marks the shared state done. Suspend records the condition and times the runner
// checks before it resumes.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  auto& promise = finished.promise();
  if (promise.continuation) {
    promise.state->innermost = promise.continuation;
    return promise.continuation;
  }
  promise.state->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  if (state) state->failure = std::current_exception();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = handle_.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  child.state->innermost = handle_;
  child.state->wait = nullptr;
  return handle_;
}

namespace detail {

void Suspend(Routine::Handle routine, std::function<bool()> condition, double endsAtScaled, double endsAtReal) {
  RoutineState* state = routine.promise().state;
  state->innermost = routine;
  state->wait = std::move(condition);
  state->endsAtScaled = endsAtScaled;
  state->endsAtReal = endsAtReal;
  // One frame ahead at the earliest, so a condition that already holds still waits for the next
  // frame.
  state->notBeforeFrame = Engine::Get().clock().FrameCount() + 1;
}

double ScaledTime() { return Engine::Get().clock().Time(); }
double RealTime() { return Engine::Get().clock().RealTime(); }
bool IsRunning(RoutineId id) { return Engine::Get().routines().IsRunning(id); }

}  // namespace detail
}  // namespace engine
