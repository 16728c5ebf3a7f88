// Storage on a pool of SQL connections. The same statements serve SQLite and PostgreSQL; only
// the schema's key columns differ. The schema is created and migrated when the store opens.
#pragma once

#include <memory>

#include "server/ConnectionPool.h"
#include "server/Storage.h"

namespace server {

// Migrates the schema, then serves from the pool; nullptr with the reason in `error`.
std::unique_ptr<Storage> MakeSqlStorage(std::unique_ptr<ConnectionPool> pool, std::string* error);

}  // namespace server
