// One probe a second, its answer shared by the callers in between.
#include "server/WriteProbe.h"

namespace server {

std::optional<std::string> WriteProbe::Problem() {
  std::lock_guard lock(mutex_);
  int64_t now = clock_.NowMicros();
  if (!probed_ || now - lastMicros_ >= kIntervalMicros || now < lastMicros_) {
    lastProblem_ = storage_.WriteProblem();
    lastMicros_ = now;
    probed_ = true;
  }
  return lastProblem_;
}

}  // namespace server
