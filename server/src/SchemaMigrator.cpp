// The schema_version table, the dialects' key columns, and the steps run under one lock.
#include "server/SchemaMigrator.h"

#include <optional>
#include <string_view>

#include "server/SqlRows.h"
#include "server/SqlTransaction.h"

namespace server {
namespace {

constexpr std::string_view kSqliteOnly = "{SQLITE} ";

// The statement as `dialect` runs it; nullopt for one that opens with "{SQLITE} " elsewhere.
std::optional<std::string> ForDialect(std::string sql, SqlDialect dialect) {
  if (sql.rfind(kSqliteOnly, 0) == 0) {
    if (dialect != SqlDialect::Sqlite) return std::nullopt;
    sql.erase(0, kSqliteOnly.size());
  }
  auto replace = [&](const std::string& from, const char* sqlite, const char* postgres) {
    for (size_t at; (at = sql.find(from)) != std::string::npos;)
      sql.replace(at, from.size(), dialect == SqlDialect::Sqlite ? sqlite : postgres);
  };
  replace("{ID}", "INTEGER PRIMARY KEY AUTOINCREMENT", "BIGSERIAL PRIMARY KEY");
  replace("{GIFTID}", "INTEGER PRIMARY KEY AUTOINCREMENT", "SERIAL PRIMARY KEY");
  return sql;
}

bool Fail(std::string* error, const std::string& reason) {
  if (error) *error = reason;
  return false;
}

bool Check(const SqlResult& result, std::string* error) {
  return result.ok || Fail(error, result.error);
}

bool RunSteps(SqlConnection& db, const std::vector<SchemaStep>& steps, std::string* error) {
  if (db.Dialect() == SqlDialect::Postgres) {
    // Several servers may start at once on one database; one migrates, the others wait.
    if (!Check(db.Run("LOCK TABLE schema_version IN EXCLUSIVE MODE"), error)) return false;
  }
  auto current = db.Run("SELECT version FROM schema_version");
  if (!Check(current, error)) return false;
  int64_t version = current.rows.empty() ? 0 : ToInt(current.rows[0][0]);
  int64_t last = steps.empty() ? 0 : steps.back().number;
  // A newer server wrote steps this one does not know: setting its version back would make that
  // server run them again over what they made.
  if (version > last)
    return Fail(error, "the database's schema is at version " + std::to_string(version) +
                           ", newer than this server's last version " + std::to_string(last) +
                           "; run a server at least as new as the one that wrote it");
  if (current.rows.empty() && !Check(db.Run("INSERT INTO schema_version (version) VALUES (0)"), error)) return false;
  for (const auto& step : steps) {
    if (step.number <= version) continue;
    if (step.sqliteOnly && db.Dialect() != SqlDialect::Sqlite) continue;
    for (const auto& statement : step.statements) {
      auto sql = ForDialect(statement, db.Dialect());
      if (sql && !Check(db.Run(*sql), error)) return false;
    }
  }
  if (version == last) return true;
  return Check(db.Run("UPDATE schema_version SET version = $1", {last}), error);
}

}  // namespace

bool MigrateSchema(SqlConnection& db, const std::vector<SchemaStep>& steps, std::string* error) {
  auto created = db.Run("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
  if (!created.ok) return Fail(error, created.error);
  return InTransaction(db, [&] { return RunSteps(db, steps, error); });
}

}  // namespace server
