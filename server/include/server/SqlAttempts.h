// The store's rate-limit counts: the attempts of each kind and caller in the current window,
// counted in the database so that every server on it counts together.
#pragma once

#include <atomic>
#include <string>

#include "server/ConnectionPool.h"
#include "server/Storage.h"

namespace server {

class SqlAttempts {
 public:
  // `pool` must outlive this.
  explicit SqlAttempts(ConnectionPool& pool) : pool_(pool) {}

  AttemptOutcome CountAttempt(const AttemptLimit& limit, const std::string& caller, int64_t nowSeconds,
                              int64_t* retryAt);
  bool ForgetAttempts(const AttemptLimit& limit, const std::string& caller);

 private:
  ConnectionPool& pool_;
  std::atomic<int64_t> nextSweep_{0};  // when CountAttempt next deletes passed windows
};

}  // namespace server
