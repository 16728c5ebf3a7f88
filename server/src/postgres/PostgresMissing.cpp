// Stand-in used when the build has no libpqxx: PostgreSQL URLs are refused with a clear reason.
#include "server/PostgresConnection.h"

namespace server {

bool PostgresAvailable() { return false; }

std::unique_ptr<SqlConnection> OpenPostgres(const std::string&, std::string* error) {
  if (error) *error = "this pelmora-server was built without PostgreSQL support (libpqxx-dev)";
  return nullptr;
}

}  // namespace server
