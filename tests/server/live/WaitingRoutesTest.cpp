// A request that waits for the database never holds up the other requests of its event loop:
// the server runs on one loop here, the database's write lock is held from outside, and
// requests that need no write are answered while a registration and a sync wait for it, as
// the server's debug log shows them waiting.
#include <sqlite3.h>

#include <fstream>
#include <future>
#include <string>

#include "LiveTest.h"

namespace servertest {
namespace {

using WaitingRoutes = LiveTest;

// Holds the write lock of a SQLite file, as another process's long write would.
class HeldWriteLock {
 public:
  explicit HeldWriteLock(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) == SQLITE_OK)
      held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~HeldWriteLock() {
    Release();
    sqlite3_close(db_);
  }
  bool Held() const { return held_; }
  void Release() {
    if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    held_ = false;
  }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

// The lines of the server's log that tell of a write waiting for another one, or for another
// process: each write waiting for the lock says so once.
int WaitingWrites(const std::string& logFile) {
  std::ifstream log(logFile);
  int count = 0;
  for (std::string line; std::getline(log, line);) count += line.find(" waits for another ") != std::string::npos;
  return count;
}

bool Pending(const std::future<HttpReply>& reply) {
  return reply.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

TEST_P(WaitingRoutes, OtherRequestsOfTheLoopAreAnsweredWhileWritesWait) {
  server_.AddArguments({"--threads", "1", "--log-level", "debug"});
  const std::string logFile = server_.Dir() + "/server.log";
  server_.Process().SetLogFile(logFile);
  ASSERT_TRUE(server_.Restart(kNow));
  TestPlayer player = server_.Register();
  const std::string& url = server_.DatabaseUrl();
  HeldWriteLock lock(url.substr(url.find(':') + 1));
  ASSERT_TRUE(lock.Held());

  auto registration = std::async(std::launch::async, [&] {
    return server_.Call("POST", "/usercreate", R"({"username":"Late","appid":"15"})");
  });
  auto sync = std::async(std::launch::async, [&] { return server_.Sync(player, Session("P", 42), "d", 1); });
  // Both wait for the lock before the reads below, and neither can finish while it is held.
  ASSERT_TRUE(Eventually([&] { return WaitingWrites(logFile) >= 2; })) << WaitingWrites(logFile) << " waiting";
  EXPECT_EQ(server_.Call("GET", "/version").status, 200);
  EXPECT_EQ(server_.Call("GET", "/userleaderboard/15/" + player.Id()).status, 200);
  EXPECT_TRUE(Pending(registration));
  EXPECT_TRUE(Pending(sync));

  lock.Release();
  EXPECT_EQ(registration.get().status, 200);
  HttpReply synced = sync.get();
  EXPECT_EQ(synced.status, 200) << synced.body;
  EXPECT_EQ(RowOf(player)["balance"], "42");
}

INSTANTIATE_TEST_SUITE_P(Backends, WaitingRoutes, ::testing::Values("sqlite"));

}  // namespace
}  // namespace servertest
