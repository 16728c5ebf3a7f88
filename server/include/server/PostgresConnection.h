// PostgreSQL behind SqlConnection (libpqxx), so several servers can share one database.
#pragma once

#include <memory>
#include <string>

#include "server/SqlConnection.h"

namespace server {

// True when this build can talk to PostgreSQL.
bool PostgresAvailable();

// Connects to a "postgresql://..." URL; nullptr with the reason in `error` on failure.
std::unique_ptr<SqlConnection> OpenPostgres(const std::string& url, std::string* error);

}  // namespace server
