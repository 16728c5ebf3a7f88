// Steps routines. A routine that throws is stopped with an error line; the game goes on.
#include "engine/RoutineRunner.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

RoutineRunner::~RoutineRunner() { StopEverything(); }

RoutineId RoutineRunner::Start(GameObject& owner, Routine routine) {
  if (!routine.Valid()) return {};
  Entry entry{RoutineId{nextId_++}, &owner, owner.AliveToken(), std::move(routine), std::make_unique<RoutineState>()};
  entry.routine.handle_.promise().state = entry.state.get();
  entry.state->innermost = entry.routine.handle_;
  RoutineId id = entry.id;
  if (!OwnerUsable(entry)) return id;  // an inactive owner cannot run routines
  RoutineState* state = entry.state.get();
  entries_.push_back(std::move(entry));
  if (Resume(*state, &owner)) state->done = true;
  return id;
}

bool RoutineRunner::OwnerUsable(const Entry& entry) const {
  return !entry.ownerAlive.expired() && !entry.owner->IsDestroyed() && entry.owner->activeInHierarchy();
}

// Runs the routine until its next wait; true when it has ended (or failed). Takes the state
// and owner rather than the entry: the routine may start others, which moves the entries.
bool RoutineRunner::Resume(RoutineState& state, GameObject* owner) {
  state.wait = nullptr;
  state.innermost.resume();
  if (state.failure) {
    try {
      std::rethrow_exception(state.failure);
    } catch (const std::exception& e) {
      Log::Error("routine on '" + owner->name() + "' stopped by an exception: " + e.what());
    } catch (...) {
      Log::Error("routine on '" + owner->name() + "' stopped by an unknown exception");
    }
    return true;
  }
  return state.done;
}

void RoutineRunner::Step(std::int64_t frame) {
  // Routines started during this step are appended and wait for the next one.
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (entry.state->done || !OwnerUsable(entry)) {
      entry.state->done = true;
      continue;
    }
    if (frame < entry.state->notBeforeFrame) continue;
    if (entry.state->wait && !entry.state->wait()) continue;
    RoutineState* state = entry.state.get();
    if (Resume(*state, entry.owner)) state->done = true;
  }
  std::erase_if(entries_, [](const Entry& e) { return e.state->done; });
}

double RoutineRunner::SecondsUntilDue(double scaledNow, double realNow, double timeScale) const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const Entry& entry : entries_) {
    const RoutineState& state = *entry.state;
    if (state.done || !OwnerUsable(entry)) continue;
    if (!state.wait) return 0;
    if (state.endsAtScaled >= 0 && timeScale > 0) soonest = std::min(soonest, (state.endsAtScaled - scaledNow) / timeScale);
    if (state.endsAtReal >= 0) soonest = std::min(soonest, state.endsAtReal - realNow);
  }
  return std::max(0.0, soonest);
}

void RoutineRunner::Stop(RoutineId id) {
  for (auto& entry : entries_)
    if (entry.id == id) entry.state->done = true;
}

void RoutineRunner::StopAll(const GameObject& owner) {
  for (auto& entry : entries_)
    if (entry.owner == &owner) entry.state->done = true;
}

void RoutineRunner::StopEverything() { entries_.clear(); }

bool RoutineRunner::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id && !e.state->done; });
}

}  // namespace engine
