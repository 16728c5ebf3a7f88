// The health route's question to the store, "can you write?", asked at most once a second
// however often the route is called; the answers in between repeat the last one.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "server/Clock.h"
#include "server/Storage.h"

namespace server {

class WriteProbe {
 public:
  static constexpr int64_t kIntervalMicros = 1'000'000;

  WriteProbe(Storage& storage, const Clock& clock) : storage_(storage), clock_(clock) {}

  // nullopt when the store took the last probe's write, else its reason.
  std::optional<std::string> Problem();

 private:
  Storage& storage_;
  const Clock& clock_;
  std::mutex mutex_;  // guards the fields below; held through a probe, so probes never overlap
  bool probed_ = false;
  int64_t lastMicros_ = 0;
  std::optional<std::string> lastProblem_;
};

}  // namespace server
