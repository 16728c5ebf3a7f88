// The server with a store it cannot use as it is: a database a newer server migrated is refused
// at start and left as it was, and a database made read-only under the running server (the
// SQLite file, the PostgreSQL database) turns the health answer to 503 with the reason.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "LiveTest.h"
#include "server/PostgresConnection.h"
#include "server/SqliteConnection.h"

namespace servertest {
namespace {

using StoreState = LiveTest;

std::unique_ptr<server::SqlConnection> Connect(const std::string& url) {
  std::string error;
  auto db = url.rfind("sqlite:", 0) == 0
                ? server::OpenSqlite(url.substr(7), std::make_shared<server::SqliteWriteLock>(), &error)
                : server::OpenPostgres(url, &error);
  EXPECT_TRUE(db) << error;
  return db;
}

// The tables of the database, whichever its kind.
std::vector<server::SqlRow> Tables(server::SqlConnection& db) {
  return db
      .Run(db.Dialect() == server::SqlDialect::Sqlite
               ? "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"
               : "SELECT table_name FROM information_schema.tables WHERE table_schema = 'public' ORDER BY table_name")
      .rows;
}

TEST_P(StoreState, ADatabaseOfANewerServerIsRefusedAndLeftAsItIs) {
  TestPlayer player = server_.Register();
  ASSERT_EQ(server_.Sync(player, Session("Kept", 700), "d", 1).status, 200);
  server_.Process().Stop();
  std::vector<server::SqlRow> tables;
  {
    auto db = Connect(server_.DatabaseUrl());
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Run("UPDATE schema_version SET version = 99").ok);
    tables = Tables(*db);
  }
  EXPECT_FALSE(server_.Restart(kNow));
  auto db = Connect(server_.DatabaseUrl());
  ASSERT_TRUE(db);
  EXPECT_EQ(db->Run("SELECT version FROM schema_version").rows, (std::vector<server::SqlRow>{{"99"}}));
  EXPECT_EQ(Tables(*db), tables);
  EXPECT_EQ(db->Run("SELECT balance FROM players WHERE id = $1", {player.id}).rows,
            (std::vector<server::SqlRow>{{"700"}}));
}

// Makes a file read-only for as long as it lives, by the immutable flag: a file's mode does not
// stop the server's descriptors opened before it changed, the flag does. Setting it needs root.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    done_ = fd_ >= 0 && SetImmutable(true);
  }
  ~ReadOnlyFile() {
    if (done_) SetImmutable(false);
    if (fd_ >= 0) close(fd_);
  }
  bool Done() const { return done_; }

 private:
  bool SetImmutable(bool on) {
    int flags = 0;
    if (ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0) return false;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    return ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
  }

  int fd_;
  bool done_ = false;
};

// Makes the server's PostgreSQL database read-only: new sessions start read-only, and the
// server's sessions are ended, so that the ones its pool opens again are new.
bool MakeReadOnly(server::SqlConnection& db) {
  auto name = db.Run("SELECT current_database()");
  if (!name.ok) return false;
  std::string readOnly = "ALTER DATABASE \"" + name.rows.at(0).at(0) + "\" SET default_transaction_read_only = on";
  const char* endSessions =
      "SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
      " WHERE datname = current_database() AND pid <> pg_backend_pid()";
  return db.Run(readOnly).ok && db.Run(endSessions).ok;
}

TEST_P(StoreState, HealthTellsWhenTheDatabaseTakesNoWrites) {
  auto healthy = server_.Call("GET", "/health");
  EXPECT_EQ(healthy.status, 200) << healthy.body;
  std::unique_ptr<ReadOnlyFile> readOnlyFile;
  std::string reason;
  if (GetParam() == "sqlite") {
    readOnlyFile = std::make_unique<ReadOnlyFile>(server_.DatabaseUrl().substr(7));
    if (!readOnlyFile->Done())
      GTEST_SKIP() << "the database file cannot be made immutable here (it takes root and a file system with the flag)";
    reason = "database file";
  } else {
    auto db = Connect(server_.DatabaseUrl());
    ASSERT_TRUE(db && MakeReadOnly(*db));
    reason = "read-only";
  }
  HttpReply answer;
  // The probe runs at most once a second; a later one sees the store read-only.
  EXPECT_TRUE(Eventually([&] {
    answer = server_.Call("GET", "/health");
    return answer.status == 503 && answer.body.find(reason) != std::string::npos;
  })) << answer.body;
  EXPECT_EQ(answer.json["success"], false) << answer.body;
  EXPECT_NE(answer.body.find("takes no writes"), std::string::npos) << answer.body;
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreState, ::testing::Values("sqlite", "postgresql"));

}  // namespace
}  // namespace servertest
