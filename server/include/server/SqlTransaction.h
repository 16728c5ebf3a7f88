// A write transaction around a unit of the store's work, rolled back when the work or the commit fails.
#pragma once

#include <functional>

#include "server/SqlConnection.h"

namespace server {

// Runs `body` in a write transaction; `body` returns false to roll back. Failures are logged.
bool InTransaction(SqlConnection& db, const std::function<bool()>& body);

}  // namespace server
