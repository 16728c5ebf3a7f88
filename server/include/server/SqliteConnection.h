// SQLite behind SqlConnection: one database file in WAL mode with synchronous=NORMAL, so a
// process crash loses no committed transaction.
#pragma once

#include <memory>
#include <string>

#include "server/SqlConnection.h"

namespace server {

// Opens (creating if needed) the database file; nullptr with the reason in `error` on failure.
std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path, std::string* error);

}  // namespace server
