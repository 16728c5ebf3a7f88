// SQLite connection with a per-connection cache of prepared statements.
#include "server/SqliteConnection.h"

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <thread>
#include <unordered_map>

namespace server {
namespace {

// What all of the process's SQLite connections may hold in memory before their caches give way.
constexpr int64_t kHeapLimitBytes = 64 << 20;

// How long a statement waits for another process's lock on the file, and how often it looks.
constexpr int kBusyWaitMillis = 10'000;
constexpr int kBusyStepMillis = 5;

// SQLite's busy handler: waits up to kBusyWaitMillis, and says in the debug log that it does.
int WaitForOtherProcess(void*, int tries) {
  if (tries == 0) engine::Log::Debug("database: a statement waits for another process's lock on the file");
  if (tries * kBusyStepMillis >= kBusyWaitMillis) return 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(kBusyStepMillis));
  return 1;
}

// SQLite calls this after each commit of the connection with the log's length in frames.
int TellTheWriteLock(void* writeLock, sqlite3*, const char*, int frames) {
  static_cast<SqliteWriteLock*>(writeLock)->Committed(frames);
  return SQLITE_OK;
}

class SqliteConnection final : public SqlConnection {
 public:
  SqliteConnection(sqlite3* db, std::shared_ptr<SqliteWriteLock> writeLock)
      : db_(db), writeLock_(std::move(writeLock)) {}
  ~SqliteConnection() override {
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
  }

  SqlDialect Dialect() const override { return SqlDialect::Sqlite; }
  bool Usable() const override { return true; }

  SqlResult Run(std::string_view sql, const std::vector<SqlParam>& params) override {
    SqlResult result;
    sqlite3_stmt* statement = Prepare(sql, result.error);
    if (!statement) {
      result.ok = false;
      return result;
    }
    // A write outside a transaction takes the process's write lock for its one statement.
    std::unique_lock<SqliteWriteLock> writing;
    if (!inTransaction_ && !sqlite3_stmt_readonly(statement)) writing = std::unique_lock(*writeLock_);
    Bind(statement, params);
    int columns = sqlite3_column_count(statement);
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
      SqlRow row(columns);
      for (int i = 0; i < columns; ++i) {
        auto text = sqlite3_column_text(statement, i);
        if (text) row[i].assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, i));
      }
      result.rows.push_back(std::move(row));
    }
    if (code != SQLITE_DONE) {
      result.ok = false;
      result.error = sqlite3_errmsg(db_);
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
  }

  // The process's writers queue on one lock before BEGIN IMMEDIATE, instead of sleeping in
  // SQLite's busy handler; the busy timeout is left for other processes on the same file.
  // While the log is over its bound, the lock holds the writer back first.
  bool Begin(std::string* error) override {
    writeLock_->lock();
    inTransaction_ = true;
    if (Exec("BEGIN IMMEDIATE", error)) return true;
    EndTransaction();
    return false;
  }
  bool Commit(std::string* error) override {
    if (!Exec("COMMIT", error)) return false;  // still open: the caller rolls back
    EndTransaction();
    return true;
  }
  void Rollback() override {
    Exec("ROLLBACK", nullptr);
    if (inTransaction_) EndTransaction();
  }

 private:
  void EndTransaction() {
    inTransaction_ = false;
    writeLock_->unlock();
  }

  bool Exec(const char* sql, std::string* error) {
    auto result = Run(sql, {});
    if (!result.ok && error) *error = result.error;
    return result.ok;
  }

  sqlite3_stmt* Prepare(std::string_view sql, std::string& error) {
    if (auto it = statements_.find(sql); it != statements_.end()) return it->second;
    std::string key(sql);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, key.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
      error = sqlite3_errmsg(db_);
      return nullptr;
    }
    statements_.emplace(std::move(key), statement);
    return statement;
  }

  // Placeholders are named "$1", "$2", ...; SQLite numbers them by first appearance, so they
  // are looked up by name. The texts stay put until the statement is reset at the end of Run,
  // so SQLite need not copy them.
  static void Bind(sqlite3_stmt* statement, const std::vector<SqlParam>& params) {
    for (size_t i = 0; i < params.size(); ++i) {
      std::string name(1, '$');
      name += std::to_string(i + 1);
      int index = sqlite3_bind_parameter_index(statement, name.c_str());
      if (index == 0) continue;
      if (auto number = std::get_if<int64_t>(&params[i])) {
        sqlite3_bind_int64(statement, index, *number);
      } else {
        const auto& text = std::get<std::string>(params[i]);
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
  }

  sqlite3* db_;
  std::shared_ptr<SqliteWriteLock> writeLock_;
  bool inTransaction_ = false;
  // Looked up by the caller's text without copying it.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }
  };
  std::unordered_map<std::string, sqlite3_stmt*, TextHash, std::equal_to<>> statements_;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path, std::shared_ptr<SqliteWriteLock> writeLock,
                                          std::string* error) {
  // The sync writer walks the same trees all the time: a cache that holds their inner pages
  // spares it most reads at a million players. Readers start each statement with an empty
  // cache while the writer commits, so the connections' caches together stay near one; the
  // heap limit bounds them all the same.
  static const bool heapLimited = [] {
    sqlite3_soft_heap_limit64(kHeapLimitBytes);
    return true;
  }();
  (void)heapLimited;
  sqlite3* db = nullptr;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    if (error) *error = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_handler(db, WaitForOtherProcess, nullptr);
  SqliteWriteLock* lock = writeLock.get();
  auto connection = std::make_unique<SqliteConnection>(db, std::move(writeLock));
  // Checkpoints run on the store's own checkpoint thread, never inside a commit.
  for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA foreign_keys=ON",
                             "PRAGMA wal_autocheckpoint=0", "PRAGMA cache_size=-16384"}) {
    auto result = connection->Run(pragma, {});
    if (!result.ok) {
      if (error) *error = result.error;
      return nullptr;
    }
  }
  // The first commit after a restart cuts the log file back to the restart length, so a burst
  // does not leave a long file behind.
  auto pageSize = connection->Run("PRAGMA page_size", {});
  int bytesPerPage = pageSize.ok && !pageSize.rows.empty() ? std::stoi(pageSize.rows[0][0]) : 4096;
  auto limited =
      connection->Run("PRAGMA journal_size_limit=" + std::to_string(lock->RestartBytes(bytesPerPage)), {});
  if (!limited.ok) {
    if (error) *error = limited.error;
    return nullptr;
  }
  // Installed after wal_autocheckpoint=0, which would take it off again.
  sqlite3_wal_hook(db, TellTheWriteLock, lock);
  return connection;
}

}  // namespace server
