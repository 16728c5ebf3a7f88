// The store's profile syncs, committed in batches by the sync writers: one writer on SQLite,
// which takes one writer at a time, several on PostgreSQL. A sync that finds the player linked
// or deleted meanwhile makes the token cache forget it.
#pragma once

#include <functional>
#include <memory>

#include "server/ConnectionPool.h"
#include "server/Storage.h"
#include "server/SyncBatcher.h"
#include "server/TokenCache.h"

namespace server {

class SqlSync {
 public:
  // Both must outlive this; the writers run until this is destroyed.
  SqlSync(ConnectionPool& pool, TokenCache& tokens);

  void ApplySync(SyncWrite sync, std::function<void(SyncOutcome)> done);

 private:
  TokenCache& tokens_;
  std::unique_ptr<SyncBatcher> batcher_;
};

}  // namespace server
