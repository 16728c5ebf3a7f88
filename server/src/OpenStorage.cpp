// From a database URL to a store: the SQLite file with its write lock and checkpointer, or a
// PostgreSQL server, each on a pool of connections.
#include "server/PostgresConnection.h"
#include "server/SqlStorage.h"
#include "server/SqliteConnection.h"
#include "server/Storage.h"

namespace server {

std::unique_ptr<Storage> OpenStorage(const std::string& url, size_t connections, std::string* error) {
  ConnectionPool::Opener opener;
  std::unique_ptr<WalCheckpointer> checkpointer;
  std::shared_ptr<SqliteWriteLock> writeLock;
  if (url.rfind("sqlite:", 0) == 0) {
    std::string path = url.substr(7);
    if (path.empty()) {
      if (error) *error = "the database URL \"sqlite:\" names no file";
      return nullptr;
    }
    writeLock = std::make_shared<SqliteWriteLock>();
    opener = [path, writeLock](std::string* e) { return OpenSqlite(path, writeLock, e); };
  } else if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0) {
    opener = [url](std::string* e) { return OpenPostgres(url, e); };
  } else {
    if (error) *error = "the database URL should start with \"sqlite:\" or \"postgresql://\"";
    return nullptr;
  }
  auto pool = std::make_unique<ConnectionPool>(opener, connections, error);
  if (!pool->Ready()) return nullptr;
  // The pool's first connection has created the file and put it in WAL mode.
  if (writeLock && !(checkpointer = WalCheckpointer::Start(url.substr(7), writeLock, error))) return nullptr;
  return MakeSqlStorage(std::move(pool), std::move(checkpointer), error);
}

}  // namespace server
