// The statements that write a batch of syncs, run straight on each database: a batch that mixes
// stored, stale, refused and repeated syncs gives each its own outcome, in order, and stores
// the texts exactly as sent.
#include <memory>

#include "LiveTest.h"
#include "server/PostgresConnection.h"
#include "server/SqliteConnection.h"
#include "server/SyncStatements.h"

namespace servertest {
namespace {

using server::SyncOutcome;
using server::SyncWrite;
using SyncBatch = LiveTest;

// Opens a database from its URL without going through the server, hands a vector of SyncWrite
// values to the writer for that database's dialect, and compares the returned outcomes with the
// rows read back on the same connection. The server's part is to register the players and take one
// earlier sync, so it must have run before the batch is written. Writing the same batch twice
// shows that the outcomes depend on what is already stored.
std::unique_ptr<server::SqlConnection> Connect(const std::string& url, std::string* error) {
  // "sqlite:" is seven characters long, so substr(7) leaves the file path: "sqlite:/tmp/a/test.db"
  // opens "/tmp/a/test.db".
  if (url.rfind("sqlite:", 0) == 0)
    return server::OpenSqlite(url.substr(7), std::make_shared<server::SqliteWriteLock>(), error);
  return server::OpenPostgres(url, error);
}

// The writers take pointers into `batch`, so it must stay alive and unresized until they return.
// Outcomes come back by position.
std::vector<SyncOutcome> Write(server::SqlConnection& db, const std::vector<SyncWrite>& batch) {
  std::vector<const SyncWrite*> syncs;
  for (const SyncWrite& sync : batch) syncs.push_back(&sync);
  return db.Dialect() == server::SqlDialect::Sqlite ? server::WriteSqliteSyncs(db, syncs)
                                                    : server::WritePostgresSyncs(db, syncs);
}

// Name and time derive from the balance, so each row shows which sync wrote it: balance 30 gives
// "P30" at 1030 microseconds.
SyncWrite Sync(const TestPlayer& player, const char* device, int64_t sequence, int64_t balance) {
  SyncWrite sync;
  sync.playerId = player.id;
  sync.device = device;
  sync.sequence = sequence;
  sync.balance = balance;
  sync.username = "P" + std::to_string(balance);
  sync.publicRow = "{}";
  sync.nowMicros = 1000 + balance;
  sync.week = 7;
  return sync;
}

TEST_P(SyncBatch, EachSyncOfABatchGetsItsOwnOutcome) {
  TestPlayer repeated = server_.Register();
  TestPlayer relinked = server_.Register();
  TestPlayer behind = server_.Register();
  TestPlayer texts = server_.Register();
  // Leaves sequence 10 stored for this player's phone, which makes sequence 3 in the batch stale.
  ASSERT_EQ(server_.Sync(behind, Session("P", 10), "phone", 10).status, 200);
  std::string error;
  auto db = Connect(server_.DatabaseUrl(), &error);
  ASSERT_TRUE(db) << error;

  SyncWrite otherAccount = Sync(relinked, "phone", 1, 20);
  otherAccount.account = "acct-not-linked";
  SyncWrite quoted = Sync(texts, "phone", 1, 40);
  quoted.username = R"(a "quoted" \ name, {with} braces)";
  quoted.publicRow = R"({"name":"Zoë \"Z\" \\ ,{}","null":"NULL"})";
  quoted.session = "é€ 🂡 , \"";
  SyncWrite missing = Sync(texts, "phone", 1, 50);
  missing.playerId = texts.id + 1000;
  // In order of player id, as the batcher gives them; a player's syncs keep their order.
  const std::vector<SyncWrite> batch = {
      Sync(repeated, "phone", 5, 1),
      Sync(repeated, "phone", 7, 2),
      Sync(repeated, "phone", 6, 3),
      Sync(repeated, "tablet", 1, 4),
      otherAccount,
      Sync(behind, "phone", 3, 30),
      quoted,
      missing,
  };
  // Sequences count per device: phone takes 5 and 7, then refuses 6 as below 7, while tablet
  // starts its own count at 1.
  const std::vector<SyncOutcome> expected = {
      SyncOutcome::Stored,         SyncOutcome::Stored, SyncOutcome::Stale,  SyncOutcome::Stored,
      SyncOutcome::AccountChanged, SyncOutcome::Stale,  SyncOutcome::Stored, SyncOutcome::NoPlayer,
  };
  EXPECT_EQ(Write(*db, batch), expected);

  // A missing row fails the expectation but still yields four empty columns, so indexing the
  // result stays valid.
  auto row = [&](const TestPlayer& player) {
    auto result = db->Run("SELECT balance, username, public_row, session FROM players WHERE id = $1", {player.id});
    EXPECT_TRUE(result.ok && result.rows.size() == 1) << result.error;
    return result.rows.empty() ? server::SqlRow(4) : result.rows[0];
  };
  EXPECT_EQ(row(repeated)[0], "4");
  EXPECT_EQ(row(relinked)[0], "0");
  EXPECT_EQ(row(behind)[0], "10");
  EXPECT_EQ(row(texts), (server::SqlRow{"40", quoted.username, quoted.publicRow, quoted.session}));
  auto sequences = db->Run("SELECT device, seq FROM sync_devices WHERE player_id = $1 ORDER BY device", {repeated.id});
  EXPECT_EQ(sequences.rows, (std::vector<server::SqlRow>{{"phone", "7"}, {"tablet", "1"}}));

  // The same batch again is stale throughout, and changes nothing.
  const std::vector<SyncOutcome> again = {
      SyncOutcome::Stale,          SyncOutcome::Stale, SyncOutcome::Stale, SyncOutcome::Stale,
      SyncOutcome::AccountChanged, SyncOutcome::Stale, SyncOutcome::Stale, SyncOutcome::NoPlayer,
  };
  // An equal sequence is stale too: tablet's 1 against the stored 1.
  EXPECT_EQ(Write(*db, batch), again);
  EXPECT_EQ(row(repeated)[0], "4");
}

INSTANTIATE_TEST_SUITE_P(Backends, SyncBatch, ::testing::Values("sqlite", "postgresql"));

}  // namespace
}  // namespace servertest
