// Steps every started routine once per frame and stops those whose owner is gone or inactive.
#pragma once

#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class GameObject;

class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  // Starts `routine` on `owner` and runs its first step at once.
  RoutineId Start(GameObject& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const GameObject& owner);
  void StopEverything();
  bool IsRunning(RoutineId id) const;
  std::size_t Count() const { return entries_.size(); }

  // Resumes every routine whose wait is over; `frame` is the frame being stepped.
  void Step(std::int64_t frame);
  // Real seconds until a routine's wait may end: 0 for one waiting for the next frame, the time
  // left of timed waits (scaled ones through `timeScale`), infinity when every wait is on a
  // condition or there is none.
  double SecondsUntilDue(double scaledNow, double realNow, double timeScale) const;

 private:
  struct Entry {
    RoutineId id;
    GameObject* owner;
    std::weak_ptr<void> ownerAlive;
    Routine routine;
    std::unique_ptr<RoutineState> state;
  };
  bool Resume(RoutineState& state, GameObject* owner);
  bool OwnerUsable(const Entry& entry) const;

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
