// Brings a database's schema up to date: runs, in order and in one transaction, the steps
// numbered above the version the database records, then records the last step's number.
#pragma once

#include <string>
#include <vector>

#include "server/SchemaSteps.h"
#include "server/SqlConnection.h"

namespace server {

// False with the reason in `error` when a statement fails (nothing of the steps is kept then)
// or when the database records a version above the last step (it is left as it is).
bool MigrateSchema(SqlConnection& db, const std::vector<SchemaStep>& steps, std::string* error);

}  // namespace server
