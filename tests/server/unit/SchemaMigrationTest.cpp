// The schema's steps on a real SQLite file: a database left at any earlier step, holding the
// rows that code wrote then, opens with every step, keeps its rows, works, and ends with the
// schema a new database has; a failing step keeps nothing; a database a newer server wrote is
// refused and left as it is.
#include <gtest/gtest.h>

#include "ServerProcess.h"
#include "server/SchemaMigrator.h"
#include "server/SqliteConnection.h"
#include "server/Storage.h"

namespace {

using server::SchemaStep;
using server::SqlConnection;

class SchemaMigrationTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = servertest::MakeTempDir(); }
  void TearDown() override { servertest::RemoveTree(dir_); }

  std::unique_ptr<SqlConnection> Connect(const std::string& name) {
    std::string error;
    auto db = server::OpenSqlite(dir_ + "/" + name, std::make_shared<server::SqliteWriteLock>(), &error);
    EXPECT_TRUE(db) << error;
    return db;
  }

  // Every table and index as SQLite holds them, to compare two databases' schemas.
  static std::vector<server::SqlRow> Schema(SqlConnection& db) {
    return db.Run("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name").rows;
  }

  static std::string Version(SqlConnection& db) {
    return db.Run("SELECT version FROM schema_version").rows.at(0).at(0);
  }

  std::string dir_;
};

void Run(SqlConnection& db, const std::string& sql) {
  auto result = db.Run(sql);
  ASSERT_TRUE(result.ok) << sql << ": " << result.error;
}

// The rows a server at an early step had stored: a linked player who synced, with a token, a
// device's sequence, a conversation and a gift waiting.
void StoreEarlyRows(SqlConnection& db) {
  Run(db,
      "INSERT INTO players (username, account, balance, last_sync_at, sync_week, session, public_row, created_at)"
      " VALUES ('Ann', 'acct-ann', 5000, 2000, 1000, '{\"s\":1}', '{\"r\":1}', 10)");
  Run(db, "INSERT INTO tokens (hash, player_id, device, created_at) VALUES ('hash-ann', 1, 'dev-a', 10)");
  Run(db, "INSERT INTO sync_devices (player_id, device, seq) VALUES (1, 'dev-a', 7)");
  Run(db,
      "INSERT INTO feedback (player_id, messagetype, name, message, location, language, created_at)"
      " VALUES (1, '1', 'Ann', 'hello', 'home', 'en', 20)");
  Run(db,
      "INSERT INTO gifts (sender_id, giftfrom, giftto, from_username, giftname, gifttype, created_at)"
      " VALUES (2, 'acct-bob', 'acct-ann', 'Bob', 'rose', 1, 30)");
}

TEST_F(SchemaMigrationTest, StepsAreNumberedFromOneUpwards) {
  const auto& steps = server::SchemaSteps();
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].number, static_cast<int64_t>(i) + 1);
}

TEST_F(SchemaMigrationTest, DatabaseLeftAtAnEarlierStepOpensWithEveryStep) {
  const auto& steps = server::SchemaSteps();
  auto fresh = Connect("fresh.db");
  std::string error;
  ASSERT_TRUE(server::MigrateSchema(*fresh, steps, &error)) << error;
  const auto freshSchema = Schema(*fresh);

  for (size_t reached = 1; reached <= steps.size(); ++reached) {
    SCOPED_TRACE("left at step " + std::to_string(reached));
    const std::string name = "at-step-" + std::to_string(reached) + ".db";
    {
      auto early = Connect(name);
      ASSERT_TRUE(server::MigrateSchema(*early, {steps.begin(), steps.begin() + reached}, &error)) << error;
      EXPECT_EQ(Version(*early), std::to_string(reached));
      StoreEarlyRows(*early);
    }
    {
      auto storage = server::OpenStorage("sqlite:" + dir_ + "/" + name, 2, &error);
      ASSERT_TRUE(storage) << error;
      bool failed = true;
      auto holder = storage->PlayerForToken("hash-ann", &failed);
      ASSERT_TRUE(holder);
      EXPECT_EQ(holder->account, "acct-ann");
      auto player = storage->FindPlayer(holder->playerId, &failed);
      ASSERT_TRUE(player);
      EXPECT_EQ(player->balance, 5000);
      EXPECT_EQ(player->session, "{\"s\":1}");
      EXPECT_EQ(storage->Conversation(holder->playerId)->at(0).message, "hello");
      EXPECT_EQ(storage->OpenGifts("acct-ann", 0, 10)->at(0).giftname, "rose");
      auto keys = storage->WeekKeys(1000, 0);
      ASSERT_EQ(keys->size(), 1u);
      EXPECT_EQ(keys->at(0).balance, 5000);

      // The device's stored sequence still holds back an older sync, and new rows go in.
      server::SyncWrite sync{holder->playerId, "acct-ann", "dev-a", 7, "Ann", 6000, "{}", "{}", 3000, 1000};
      EXPECT_EQ(storage->ApplySyncAndWait(sync), server::SyncOutcome::Stale);
      sync.sequence = 8;
      EXPECT_EQ(storage->ApplySyncAndWait(sync), server::SyncOutcome::Stored);
      EXPECT_EQ(storage->CountAttempt({"register", 1, 60}, "caller", 100), server::AttemptOutcome::Counted);
      auto newcomer = storage->CreatePlayer("Cy", "hash-cy", "dev-c", 40);
      ASSERT_TRUE(newcomer);
      EXPECT_EQ(*newcomer, 2);  // the key sequence goes on after the rows kept
    }
    auto upgraded = Connect(name);
    EXPECT_EQ(Schema(*upgraded), freshSchema);
    EXPECT_EQ(Version(*upgraded), std::to_string(steps.size()));
  }
}

TEST_F(SchemaMigrationTest, FailingStepKeepsNothingOfTheSteps) {
  auto db = Connect("failing.db");
  const std::vector<SchemaStep> first = {{1, {"CREATE TABLE kept (id INTEGER)"}}};
  std::string error;
  ASSERT_TRUE(server::MigrateSchema(*db, first, &error)) << error;

  const std::vector<SchemaStep> more = {
      first[0], {2, {"CREATE TABLE added (id INTEGER)"}}, {3, {"CREATE INDEX broken ON missing (id)"}}};
  EXPECT_FALSE(server::MigrateSchema(*db, more, &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  EXPECT_EQ(Version(*db), "1");
  EXPECT_TRUE(db->Run("SELECT name FROM sqlite_master WHERE name = 'added'").rows.empty());
}

// The version a database records against the last step this server knows: below runs the
// steps above it, equal changes nothing, above is refused with both versions named and the
// database left as it was.
TEST_F(SchemaMigrationTest, RecordedVersionAgainstTheLastStep) {
  const std::vector<SchemaStep> steps = {{1, {"CREATE TABLE one (id INTEGER)"}},
                                         {2, {"CREATE TABLE two (id INTEGER)"}}};
  struct Case {
    int64_t recorded;
    bool opens;
    std::string versionAfter;
    bool secondTableMade;
  };
  const Case cases[] = {
      {1, true, "2", true},
      {2, true, "2", false},
      {99, false, "99", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("recorded version " + std::to_string(c.recorded));
    auto db = Connect("at-" + std::to_string(c.recorded) + ".db");
    ::Run(*db, "CREATE TABLE one (id INTEGER)");
    ::Run(*db, "CREATE TABLE schema_version (version BIGINT NOT NULL)");
    ::Run(*db, "INSERT INTO schema_version (version) VALUES (" + std::to_string(c.recorded) + ")");
    const auto before = Schema(*db);
    std::string error;
    EXPECT_EQ(server::MigrateSchema(*db, steps, &error), c.opens) << error;
    EXPECT_EQ(Version(*db), c.versionAfter);
    EXPECT_EQ(!db->Run("SELECT name FROM sqlite_master WHERE name = 'two'").rows.empty(), c.secondTableMade);
    if (!c.opens) {
      EXPECT_EQ(Schema(*db), before);
      EXPECT_NE(error.find("version 99"), std::string::npos) << error;
      EXPECT_NE(error.find("version 2"), std::string::npos) << error;
    }
  }
}

}  // namespace
