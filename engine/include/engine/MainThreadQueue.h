// Hands work from other threads to the main thread: services whose SDK calls back on its own
// thread Post() the callback, and the frame loop runs everything posted with Drain().
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  // Safe from any thread. The call runs on the main thread at the next Drain().
  void Post(std::function<void()> call);

  // Main thread only: runs the calls posted so far, in posting order. A call posted while
  // draining waits for the next Drain(), so a callback that posts again cannot stall a frame.
  // A call that throws is logged and skipped. Answers how many calls ran.
  int Drain();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
