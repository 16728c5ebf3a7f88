// Begin, commit or roll back, with the database's reason logged on a failure.
#include "server/SqlTransaction.h"

#include "engine/Log.h"

namespace server {

bool InTransaction(SqlConnection& db, const std::function<bool()>& body) {
  std::string error;
  if (!db.Begin(&error)) {
    engine::Log::Error("database: " + error);
    return false;
  }
  if (!body()) {
    db.Rollback();
    return false;
  }
  if (!db.Commit(&error)) {
    engine::Log::Error("database: " + error);
    db.Rollback();
    return false;
  }
  return true;
}

}  // namespace server
