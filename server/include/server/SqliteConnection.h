// SQLite behind SqlConnection: one database file in WAL mode with synchronous=NORMAL, so a
// process crash loses no committed transaction.
#pragma once

#include <memory>
#include <string>

#include "server/SqlConnection.h"
#include "server/SqliteWriteLock.h"

namespace server {

// Opens (creating if needed) the database file; nullptr with the reason in `error` on failure.
// Every connection of one process to one file shares `writeLock`, taken for each write and
// told of each commit. Automatic checkpoints are off: a WalCheckpointer on the same file does them.
std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path, std::shared_ptr<SqliteWriteLock> writeLock,
                                          std::string* error);

}  // namespace server
