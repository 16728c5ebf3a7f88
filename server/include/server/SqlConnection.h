// A minimal SQL connection shared by the SQLite and PostgreSQL stores: one statement at a time,
// parameters always bound (placeholders $1, $2, ... in both dialects), rows read back as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Log.h"

namespace server {

using SqlParam = std::variant<int64_t, std::string>;
using SqlRow = std::vector<std::string>;  // NULL reads as ""

struct SqlResult {
  bool ok = true;
  std::string error;
  std::vector<SqlRow> rows;
};

enum class SqlDialect { Sqlite, Postgres };

// True when the statement succeeded; a failure's reason goes to the log.
inline bool LoggedResult(const SqlResult& result) {
  if (!result.ok) engine::Log::Error("database: " + result.error);
  return result.ok;
}

class SqlConnection {
 public:
  virtual ~SqlConnection() = default;

  virtual SqlDialect Dialect() const = 0;
  // Runs one statement; prepared statements are cached per connection by their text.
  virtual SqlResult Run(std::string_view sql, const std::vector<SqlParam>& params = {}) = 0;
  // A write transaction: SQLite takes the write lock at once, so two writers never deadlock.
  virtual bool Begin(std::string* error) = 0;
  virtual bool Commit(std::string* error) = 0;
  virtual void Rollback() = 0;
  // False once the connection is lost; the pool then replaces it.
  virtual bool Usable() const = 0;
};

}  // namespace server
