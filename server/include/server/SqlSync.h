// The store's profile syncs, committed in batches by the sync writers: one writer on SQLite,
// which takes one writer at a time, several on PostgreSQL. A sync that finds the player linked
// or deleted meanwhile makes the token cache forget it. Stored syncs mark their players active
// for the day, written every few seconds by the writers, before a read of the daily figures and
// at the end.
#pragma once

#include <functional>
#include <memory>

#include "server/ActivityDays.h"
#include "server/ConnectionPool.h"
#include "server/Storage.h"
#include "server/SyncBatcher.h"
#include "server/TokenCache.h"

namespace server {

class SqlSync {
 public:
  // Both must outlive this; the writers run until this is destroyed.
  SqlSync(ConnectionPool& pool, TokenCache& tokens);
  // Stops the writers, then writes the activity they saw.
  ~SqlSync();
  SqlSync(const SqlSync&) = delete;
  SqlSync& operator=(const SqlSync&) = delete;

  void ApplySync(SyncWrite sync, std::function<void(SyncOutcome)> done);
  // Writes the players seen active and not yet written.
  void WriteActivityNow();

 private:
  ConnectionPool& pool_;
  TokenCache& tokens_;
  ActivityDays activity_;
  std::unique_ptr<SyncBatcher> batcher_;  // last: its writers use the members above
};

}  // namespace server
