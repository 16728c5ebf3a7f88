// The queue is swapped out under the lock and run outside it, so a call may Post() freely.
#include "engine/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/Log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> call) {
  if (!call) return;
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(call));
}

int MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  for (auto& call : batch) {
    try {
      call();
    } catch (const std::exception& error) {
      Log::Error(std::string("a call posted to the main thread threw: ") + error.what());
    } catch (...) {
      Log::Error("a call posted to the main thread threw a non-standard exception");
    }
  }
  return static_cast<int>(batch.size());
}

}  // namespace engine
