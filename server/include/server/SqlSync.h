// The store's profile syncs: on SQLite through the batching writer, on PostgreSQL one statement
// each. A sync that finds the player linked or deleted meanwhile makes the token cache forget it.
#pragma once

#include <memory>

#include "server/ConnectionPool.h"
#include "server/Storage.h"
#include "server/SyncBatcher.h"
#include "server/TokenCache.h"

namespace server {

class SqlSync {
 public:
  // Both must outlive this; on SQLite the batcher's writer runs until this is destroyed.
  SqlSync(ConnectionPool& pool, TokenCache& tokens);

  SyncOutcome ApplySync(const SyncWrite& sync);

 private:
  ConnectionPool& pool_;
  TokenCache& tokens_;
  std::unique_ptr<SyncBatcher> batcher_;  // SQLite only
};

}  // namespace server
