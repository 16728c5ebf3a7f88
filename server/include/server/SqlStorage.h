// Storage on a pool of SQL connections. The same statements serve SQLite and PostgreSQL; only
// the schema's key columns differ. The schema is created and migrated when the store opens.
#pragma once

#include <memory>

#include "server/ConnectionPool.h"
#include "server/Storage.h"
#include "server/WalCheckpointer.h"

namespace server {

// Migrates the schema, then serves from the pool; nullptr with the reason in `error`.
// `checkpointer` (SQLite only, may be null) runs as long as the store.
std::unique_ptr<Storage> MakeSqlStorage(std::unique_ptr<ConnectionPool> pool,
                                        std::unique_ptr<WalCheckpointer> checkpointer, std::string* error);

}  // namespace server
