// The store's operator console sessions: one row per signed-in session, by the hash of its
// cookie's secret, so that every server on the database answers the operator alike.
#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "server/ConnectionPool.h"
#include "server/Storage.h"

namespace server {

class SqlOperatorSessions {
 public:
  // `pool` must outlive this.
  explicit SqlOperatorSessions(ConnectionPool& pool) : pool_(pool) {}

  bool Add(const std::string& key, const std::string& csrfHash, int64_t nowSeconds);
  std::optional<OperatorSessionRecord> Find(const std::string& key, bool* failed);
  bool Touch(const std::string& key, int64_t nowSeconds);
  bool Remove(const std::string& key);
  bool RemoveExpired(int64_t idleBefore, int64_t createdBefore);

 private:
  ConnectionPool& pool_;
};

}  // namespace server
