// The store's statements and schema migrations, shared by both databases; SQLite syncs go
// through the batching writer, PostgreSQL syncs are one statement each.
#include "server/SqlStorage.h"

#include <atomic>
#include <charconv>
#include <mutex>

#include "engine/Log.h"
#include "server/PostgresConnection.h"
#include "server/SqliteConnection.h"
#include "server/SyncBatcher.h"
#include "server/TokenCache.h"
#include "server/WalCheckpointer.h"

namespace server {
namespace {

// Each migration is a list of statements; "{ID}" and "{GIFTID}" become each dialect's key column.
const std::vector<std::vector<std::string>> kMigrations = {
    {
        "CREATE TABLE players (id {ID}, username TEXT NOT NULL, account TEXT UNIQUE,"
        " balance BIGINT NOT NULL DEFAULT 0, last_sync_at BIGINT NOT NULL DEFAULT 0,"
        " sync_week BIGINT NOT NULL DEFAULT 0, session TEXT NOT NULL DEFAULT '',"
        " public_row TEXT NOT NULL DEFAULT '', created_at BIGINT NOT NULL)",
        "CREATE INDEX players_week_rank ON players (sync_week, balance DESC, last_sync_at, id)",
        "CREATE TABLE tokens (hash TEXT PRIMARY KEY, player_id BIGINT NOT NULL REFERENCES players (id)"
        " ON DELETE CASCADE, device TEXT NOT NULL, created_at BIGINT NOT NULL)",
        "CREATE INDEX tokens_player ON tokens (player_id)",
        "CREATE TABLE sync_devices (player_id BIGINT NOT NULL REFERENCES players (id) ON DELETE CASCADE,"
        " device TEXT NOT NULL, seq BIGINT NOT NULL, PRIMARY KEY (player_id, device))",
        "CREATE TABLE feedback (id {ID}, player_id BIGINT NOT NULL REFERENCES players (id) ON DELETE CASCADE,"
        " messagetype TEXT NOT NULL, name TEXT NOT NULL, message TEXT NOT NULL, location TEXT NOT NULL,"
        " language TEXT NOT NULL, created_at BIGINT NOT NULL)",
        "CREATE INDEX feedback_player ON feedback (player_id, id)",
        "CREATE TABLE gifts (giftid {GIFTID}, sender_id BIGINT NOT NULL, giftfrom TEXT NOT NULL,"
        " giftto TEXT NOT NULL, from_username TEXT NOT NULL, giftname TEXT NOT NULL, gifttype BIGINT NOT NULL,"
        " consumed INTEGER NOT NULL DEFAULT 0, created_at BIGINT NOT NULL)",
        "CREATE INDEX gifts_to ON gifts (giftto, consumed, giftid)",
        "CREATE INDEX gifts_sender ON gifts (sender_id)",
    },
    {
        // The in-memory ranking's refresh reads the rows synced in the last seconds.
        "CREATE INDEX players_week_sync ON players (sync_week, last_sync_at)",
    },
    {
        // The ranking is held in memory and reads its top rows by id: every sync would
        // otherwise move its player's entry in this index.
        "DROP INDEX players_week_rank",
    },
    {
        // The ranking's loads read balances from the index alone: once syncs have shuffled the
        // rows, looking each one up in the table made a full load take seconds.
        "DROP INDEX players_week_sync",
        "CREATE INDEX players_week_sync ON players (sync_week, last_sync_at, balance, id)",
    },
    {
        // Rate limits: the attempts of each caller in its current window.
        "CREATE TABLE attempts (kind TEXT NOT NULL, caller TEXT NOT NULL, tries BIGINT NOT NULL,"
        " expires_at BIGINT NOT NULL, PRIMARY KEY (kind, caller))",
        "CREATE INDEX attempts_expiry ON attempts (expires_at)",
    },
};

// One statement counts the attempt or refuses it, so parallel attempts, also on other servers,
// never pass the limit between them. A row comes back only when the attempt was counted.
constexpr const char* kCountAttempt =
    "INSERT INTO attempts (kind, caller, tries, expires_at) VALUES ($1, $2, 1, $3)"
    " ON CONFLICT (kind, caller) DO UPDATE SET"
    " tries = CASE WHEN attempts.expires_at <= $4 THEN 1 ELSE attempts.tries + 1 END,"
    " expires_at = CASE WHEN attempts.expires_at <= $4 THEN excluded.expires_at ELSE attempts.expires_at END"
    " WHERE attempts.expires_at <= $4 OR attempts.tries < $5"
    " RETURNING tries";
constexpr int64_t kAttemptSweepSeconds = 60;

std::string ForDialect(std::string sql, SqlDialect dialect) {
  auto replace = [&](const std::string& from, const char* sqlite, const char* postgres) {
    for (size_t at; (at = sql.find(from)) != std::string::npos;)
      sql.replace(at, from.size(), dialect == SqlDialect::Sqlite ? sqlite : postgres);
  };
  replace("{ID}", "INTEGER PRIMARY KEY AUTOINCREMENT", "BIGSERIAL PRIMARY KEY");
  replace("{GIFTID}", "INTEGER PRIMARY KEY AUTOINCREMENT", "SERIAL PRIMARY KEY");
  return sql;
}

int64_t ToInt(const std::string& text) {
  int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

constexpr const char* kPlayerColumns =
    "id, username, COALESCE(account, ''), balance, last_sync_at, sync_week, session, public_row";

PlayerRecord ToPlayer(const SqlRow& row) {
  return PlayerRecord{ToInt(row[0]), row[1], row[2], ToInt(row[3]), ToInt(row[4]), ToInt(row[5]), row[6], row[7]};
}

GiftRecord ToGift(const SqlRow& row) {
  return GiftRecord{ToInt(row[0]), row[1], row[2], row[3], row[4], ToInt(row[5])};
}

// Runs a write transaction; `body` returns false to roll back. Any failed statement rolls back.
template <class Body>
bool InTransaction(SqlConnection& db, Body&& body) {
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

// PostgreSQL takes a sync in one statement, one round trip. The player's row is locked first,
// so syncs of one player are applied one by one and an account linked meanwhile is seen; the
// device's sequence moves only together with the profile.
constexpr const char* kPostgresSync =
    "WITH player AS (SELECT COALESCE(account, '') = $8::text AS same FROM players WHERE id = $7 FOR UPDATE),"
    " sequence AS (INSERT INTO sync_devices (player_id, device, seq)"
    " SELECT $7::bigint, $9::text, $10::bigint FROM player WHERE same"
    " ON CONFLICT (player_id, device) DO UPDATE SET seq = excluded.seq WHERE sync_devices.seq < excluded.seq"
    " RETURNING seq),"
    " stored AS (UPDATE players SET username = $1, balance = $2, last_sync_at = $3, sync_week = $4, session = $5,"
    " public_row = $6 WHERE id = $7 AND EXISTS (SELECT 1 FROM sequence) RETURNING id)"
    " SELECT (SELECT COUNT(*) FROM player), (SELECT COUNT(*) FROM player WHERE same), (SELECT COUNT(*) FROM stored)";

SyncOutcome WriteSyncInOneStatement(SqlConnection& db, const SyncWrite& sync) {
  auto result = db.Run(kPostgresSync, {sync.username, sync.balance, sync.nowMicros, sync.week, sync.session,
                                       sync.publicRow, sync.playerId, sync.account, sync.device, sync.sequence});
  if (!LoggedResult(result) || result.rows.size() != 1) return SyncOutcome::Failed;
  const SqlRow& counts = result.rows[0];
  if (counts[0] == "0") return SyncOutcome::NoPlayer;
  if (counts[1] == "0") return SyncOutcome::AccountChanged;
  return counts[2] == "0" ? SyncOutcome::Stale : SyncOutcome::Stored;
}

class SqlStorage final : public Storage {
 public:
  SqlStorage(std::unique_ptr<ConnectionPool> pool, std::unique_ptr<WalCheckpointer> checkpointer)
      : pool_(std::move(pool)), checkpointer_(std::move(checkpointer)) {
    bool sqlite = false;
    if (auto db = pool_->Borrow()) sqlite = db->Dialect() == SqlDialect::Sqlite;
    if (sqlite) batcher_ = std::make_unique<SyncBatcher>(*pool_);
  }

  bool Migrate(std::string* error) {
    auto db = pool_->Borrow();
    if (!db) return Fail(error, "no database connection");
    auto created = db->Run("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
    if (!created.ok) return Fail(error, created.error);
    bool ok = InTransaction(*db, [&] {
      if (db->Dialect() == SqlDialect::Postgres) {
        // Several servers may start at once on one database; one migrates, the others wait.
        if (!Check(db->Run("LOCK TABLE schema_version IN EXCLUSIVE MODE"), error)) return false;
      }
      auto current = db->Run("SELECT version FROM schema_version");
      if (!Check(current, error)) return false;
      int64_t version = current.rows.empty() ? 0 : ToInt(current.rows[0][0]);
      if (current.rows.empty() && !Check(db->Run("INSERT INTO schema_version (version) VALUES (0)"), error))
        return false;
      for (size_t step = static_cast<size_t>(version); step < kMigrations.size(); ++step) {
        for (const auto& statement : kMigrations[step]) {
          if (!Check(db->Run(ForDialect(statement, db->Dialect())), error)) return false;
        }
      }
      return Check(db->Run("UPDATE schema_version SET version = $1", {static_cast<int64_t>(kMigrations.size())}),
                   error);
    });
    return ok;
  }

  std::optional<int64_t> CreatePlayer(const std::string& username, const std::string& tokenHash,
                                      const std::string& device, int64_t nowMicros) override {
    auto db = pool_->Borrow();
    if (!db) return std::nullopt;
    std::optional<int64_t> id;
    bool created = InTransaction(*db, [&] {
      auto inserted =
          db->Run("INSERT INTO players (username, created_at) VALUES ($1, $2) RETURNING id", {username, nowMicros});
      if (!Logged(inserted) || inserted.rows.empty()) return false;
      id = ToInt(inserted.rows[0][0]);
      return Logged(db->Run("INSERT INTO tokens (hash, player_id, device, created_at) VALUES ($1, $2, $3, $4)",
                            {tokenHash, *id, device, nowMicros}));
    });
    return created ? id : std::nullopt;
  }

  bool AddToken(int64_t playerId, const std::string& tokenHash, const std::string& device,
                int64_t nowMicros) override {
    auto db = pool_->Borrow();
    return db && Logged(db->Run("INSERT INTO tokens (hash, player_id, device, created_at) VALUES ($1, $2, $3, $4)",
                                {tokenHash, playerId, device, nowMicros}));
  }

  std::optional<TokenHolder> PlayerForToken(const std::string& tokenHash, bool* failed) override {
    *failed = false;
    if (auto holder = tokens_.Find(tokenHash)) return holder;
    auto db = pool_->Borrow();
    if (!db) return *failed = true, std::nullopt;
    auto found = db->Run(
        "SELECT t.player_id, COALESCE(p.account, '') FROM tokens t JOIN players p ON p.id = t.player_id"
        " WHERE t.hash = $1",
        {tokenHash});
    if (!Logged(found)) return *failed = true, std::nullopt;
    if (found.rows.empty()) return std::nullopt;
    TokenHolder holder{ToInt(found.rows[0][0]), found.rows[0][1]};
    tokens_.Remember(tokenHash, holder);
    return holder;
  }

  std::optional<int64_t> PlayerForAccount(const std::string& account, bool* failed) override {
    return SingleId("SELECT id FROM players WHERE account = $1", account, failed);
  }

  std::optional<PlayerRecord> FindPlayer(int64_t playerId, bool* failed) override {
    *failed = false;
    auto db = pool_->Borrow();
    if (!db) return *failed = true, std::nullopt;
    auto found = db->Run(std::string("SELECT ") + kPlayerColumns + " FROM players WHERE id = $1", {playerId});
    if (!Logged(found)) return *failed = true, std::nullopt;
    if (found.rows.empty()) return std::nullopt;
    return ToPlayer(found.rows[0]);
  }

  SyncOutcome ApplySync(const SyncWrite& sync) override {
    SyncOutcome outcome = SyncOutcome::Failed;
    if (batcher_) {
      outcome = batcher_->Apply(sync);
    } else if (auto db = pool_->Borrow()) {
      outcome = WriteSyncInOneStatement(*db, sync);
    }
    // Another server linked or deleted the player: what the cache holds of it is out of date.
    if (outcome == SyncOutcome::AccountChanged || outcome == SyncOutcome::NoPlayer) tokens_.ForgetPlayer(sync.playerId);
    return outcome;
  }

  LinkOutcome LinkAccount(int64_t playerId, const std::string& account, const std::string& publicRow) override {
    auto db = pool_->Borrow();
    if (!db) return LinkOutcome::Failed;
    LinkOutcome outcome = LinkOutcome::Failed;
    InTransaction(*db, [&] {
      auto owner = db->Run("SELECT id FROM players WHERE account = $1", {account});
      if (!Logged(owner)) return false;
      if (!owner.rows.empty()) return outcome = LinkOutcome::AccountTaken, false;
      auto player = db->Run("SELECT COALESCE(account, '') FROM players WHERE id = $1", {playerId});
      if (!Logged(player)) return false;
      if (player.rows.empty()) return outcome = LinkOutcome::NoPlayer, false;
      if (!player.rows[0][0].empty()) return outcome = LinkOutcome::PlayerHasOtherAccount, false;
      auto linked = db->Run("UPDATE players SET account = $1, public_row = $2 WHERE id = $3",
                            {account, publicRow, playerId});
      if (!linked.ok) {
        // A concurrent link of the same account on another server hits the unique key.
        outcome = LinkOutcome::AccountTaken;
        return false;
      }
      outcome = LinkOutcome::Linked;
      return true;
    });
    if (outcome == LinkOutcome::Linked) tokens_.ForgetPlayer(playerId);
    return outcome;
  }

  bool DeletePlayer(int64_t playerId) override {
    auto db = pool_->Borrow();
    bool deleted = db && InTransaction(*db, [&] {
             return Logged(db->Run("DELETE FROM gifts WHERE sender_id = $1 OR giftto IN"
                                   " (SELECT account FROM players WHERE id = $1 AND account IS NOT NULL)",
                                   {playerId})) &&
                    Logged(db->Run("DELETE FROM tokens WHERE player_id = $1", {playerId})) &&
                    Logged(db->Run("DELETE FROM sync_devices WHERE player_id = $1", {playerId})) &&
                    Logged(db->Run("DELETE FROM feedback WHERE player_id = $1", {playerId})) &&
                    Logged(db->Run("DELETE FROM players WHERE id = $1", {playerId}));
           });
    if (deleted) tokens_.ForgetPlayer(playerId);
    return deleted;
  }

  std::optional<std::vector<PlayerRecord>> PlayersByIds(const std::vector<int64_t>& ids) override {
    std::vector<PlayerRecord> players;
    if (ids.empty()) return players;
    auto db = pool_->Borrow();
    if (!db) return std::nullopt;
    std::string sql = "SELECT id, username, COALESCE(account, ''), balance, last_sync_at, sync_week, '', public_row"
                      " FROM players WHERE id IN (";
    std::vector<SqlParam> params;
    params.reserve(ids.size());
    for (int64_t id : ids) {
      params.emplace_back(id);
      sql += (params.size() > 1 ? ", $" : "$") + std::to_string(params.size());
    }
    auto rows = db->Run(sql + ")", params);
    if (!Logged(rows)) return std::nullopt;
    players.reserve(rows.rows.size());
    for (const auto& row : rows.rows) players.push_back(ToPlayer(row));
    return players;
  }

  std::optional<std::vector<RankKey>> WeekKeys(int64_t week, int64_t syncedSinceMicros) override {
    auto db = pool_->Borrow();
    if (!db) return std::nullopt;
    // Read a page at a time in the index's order: a whole week read as text at once would
    // take hundreds of megabytes for a moment, which the heap keeps afterwards.
    constexpr int64_t kPage = 20'000;
    std::vector<RankKey> keys;
    RankKey after{0, syncedSinceMicros - 1, 0};
    for (bool more = true; more;) {
      auto rows = db->Run(
          "SELECT balance, last_sync_at, id FROM players WHERE sync_week = $1 AND"
          " (last_sync_at, balance, id) > ($2, $3, $4) ORDER BY last_sync_at, balance, id LIMIT $5",
          {week, after.lastSyncMicros, after.balance, after.playerId, kPage});
      if (!Logged(rows)) return std::nullopt;
      for (const auto& row : rows.rows) keys.push_back(RankKey{ToInt(row[0]), ToInt(row[1]), ToInt(row[2])});
      more = static_cast<int64_t>(rows.rows.size()) == kPage;
      if (!keys.empty()) after = keys.back();
    }
    return keys;
  }

  bool AddFeedback(int64_t playerId, const FeedbackRecord& message, int64_t nowMicros) override {
    auto db = pool_->Borrow();
    return db && Logged(db->Run(
                     "INSERT INTO feedback (player_id, messagetype, name, message, location, language, created_at)"
                     " VALUES ($1, $2, $3, $4, $5, $6, $7)",
                     {playerId, message.messagetype, message.name, message.message, message.location,
                      message.language, nowMicros}));
  }

  bool AddOperatorMessage(int64_t playerId, const std::string& message, int64_t nowMicros) override {
    return AddFeedback(playerId, FeedbackRecord{"2", "Admin", message, "", "", nowMicros}, nowMicros);
  }

  std::optional<std::vector<FeedbackRecord>> Conversation(int64_t playerId) override {
    auto db = pool_->Borrow();
    if (!db) return std::nullopt;
    auto rows = db->Run(
        "SELECT messagetype, name, message, location, language, created_at FROM feedback WHERE player_id = $1"
        " ORDER BY id",
        {playerId});
    if (!Logged(rows)) return std::nullopt;
    std::vector<FeedbackRecord> messages;
    for (const auto& row : rows.rows)
      messages.push_back(FeedbackRecord{row[0], row[1], row[2], row[3], row[4], ToInt(row[5])});
    return messages;
  }

  std::optional<std::vector<ConversationSummary>> Conversations(int limit) override {
    auto db = pool_->Borrow();
    if (!db) return std::nullopt;
    auto rows = db->Run(
        "SELECT f.player_id, p.username, f.messagetype, f.name, f.message, f.location, f.language, f.created_at"
        " FROM feedback f JOIN players p ON p.id = f.player_id"
        " WHERE f.id IN (SELECT MAX(id) FROM feedback GROUP BY player_id) ORDER BY f.id DESC LIMIT $1",
        {static_cast<int64_t>(limit)});
    if (!Logged(rows)) return std::nullopt;
    std::vector<ConversationSummary> list;
    for (const auto& row : rows.rows)
      list.push_back({ToInt(row[0]), row[1], FeedbackRecord{row[2], row[3], row[4], row[5], row[6], ToInt(row[7])}});
    return list;
  }

  std::optional<std::vector<PlayerRecord>> FindPlayersByName(const std::string& part, int limit) override {
    auto db = pool_->Borrow();
    if (!db) return std::nullopt;
    // The search text is a bound parameter; LIKE's own wildcards in it are escaped.
    std::string pattern = "%";
    for (char c : part) {
      if (c == '%' || c == '_' || c == '!') pattern += '!';
      pattern += c;
    }
    pattern += '%';
    auto rows = db->Run(
        "SELECT id, username, COALESCE(account, ''), balance, last_sync_at, sync_week, '', public_row FROM players"
        " WHERE LOWER(username) LIKE LOWER($1) ESCAPE '!' ORDER BY id LIMIT $2",
        {pattern, static_cast<int64_t>(limit)});
    if (!Logged(rows)) return std::nullopt;
    std::vector<PlayerRecord> players;
    for (const auto& row : rows.rows) players.push_back(ToPlayer(row));
    return players;
  }

  std::optional<int64_t> CreateGift(int64_t senderId, const GiftRecord& gift, int64_t nowMicros) override {
    auto db = pool_->Borrow();
    if (!db) return std::nullopt;
    auto inserted = db->Run(
        "INSERT INTO gifts (sender_id, giftfrom, giftto, from_username, giftname, gifttype, created_at)"
        " VALUES ($1, $2, $3, $4, $5, $6, $7) RETURNING giftid",
        {senderId, gift.giftfrom, gift.giftto, gift.fromUsername, gift.giftname, gift.gifttype, nowMicros});
    if (!Logged(inserted) || inserted.rows.empty()) return std::nullopt;
    return ToInt(inserted.rows[0][0]);
  }

  std::optional<std::vector<GiftRecord>> OpenGifts(const std::string& account) override {
    auto db = pool_->Borrow();
    if (!db) return std::nullopt;
    auto rows = db->Run(
        "SELECT giftid, giftfrom, giftto, from_username, giftname, gifttype FROM gifts"
        " WHERE giftto = $1 AND consumed = 0 ORDER BY giftid",
        {account});
    if (!Logged(rows)) return std::nullopt;
    std::vector<GiftRecord> gifts;
    for (const auto& row : rows.rows) gifts.push_back(ToGift(row));
    return gifts;
  }

  ConsumeOutcome ConsumeGift(int64_t giftid, const std::string& account) override {
    auto db = pool_->Borrow();
    if (!db) return ConsumeOutcome::Failed;
    auto consumed = db->Run(
        "UPDATE gifts SET consumed = 1 WHERE giftid = $1 AND giftto = $2 AND consumed = 0 RETURNING giftid",
        {giftid, account});
    if (!Logged(consumed)) return ConsumeOutcome::Failed;
    if (!consumed.rows.empty()) return ConsumeOutcome::Consumed;
    auto gift = db->Run("SELECT giftto, consumed FROM gifts WHERE giftid = $1", {giftid});
    if (!Logged(gift)) return ConsumeOutcome::Failed;
    if (gift.rows.empty()) return ConsumeOutcome::NotFound;
    if (gift.rows[0][0] != account) return ConsumeOutcome::NotYours;
    return ConsumeOutcome::AlreadyConsumed;
  }

  AttemptOutcome CountAttempt(const AttemptLimit& limit, const std::string& caller, int64_t nowSeconds) override {
    auto db = pool_->Borrow();
    if (!db) return AttemptOutcome::Failed;
    // Passed windows are swept now and then, so callers who never come back leave no rows.
    int64_t sweepAt = nextAttemptSweep_.load();
    if (nowSeconds >= sweepAt && nextAttemptSweep_.compare_exchange_strong(sweepAt, nowSeconds + kAttemptSweepSeconds))
      Logged(db->Run("DELETE FROM attempts WHERE expires_at <= $1", {nowSeconds}));
    auto counted = db->Run(kCountAttempt, {limit.kind, caller, nowSeconds + limit.windowSeconds, nowSeconds,
                                           static_cast<int64_t>(limit.limit)});
    if (!Logged(counted)) return AttemptOutcome::Failed;
    return counted.rows.empty() ? AttemptOutcome::Refused : AttemptOutcome::Counted;
  }

  bool ForgetAttempts(const AttemptLimit& limit, const std::string& caller) override {
    auto db = pool_->Borrow();
    return db && Logged(db->Run("DELETE FROM attempts WHERE kind = $1 AND caller = $2", {limit.kind, caller}));
  }

  bool Ping() override {
    auto db = pool_->Borrow();
    return db && Logged(db->Run("SELECT 1"));
  }

 private:
  static bool Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
  }
  static bool Check(const SqlResult& result, std::string* error) { return result.ok || Fail(error, result.error); }
  static bool Logged(const SqlResult& result) { return LoggedResult(result); }

  std::optional<int64_t> SingleId(const char* sql, const std::string& key, bool* failed) {
    *failed = false;
    auto db = pool_->Borrow();
    if (!db) return *failed = true, std::nullopt;
    auto found = db->Run(sql, {key});
    if (!Logged(found)) return *failed = true, std::nullopt;
    if (found.rows.empty()) return std::nullopt;
    return ToInt(found.rows[0][0]);
  }

  std::unique_ptr<ConnectionPool> pool_;
  TokenCache tokens_;
  std::unique_ptr<WalCheckpointer> checkpointer_;  // SQLite only
  std::unique_ptr<SyncBatcher> batcher_;  // SQLite only; stopped before the pool closes
  std::atomic<int64_t> nextAttemptSweep_{0};  // when CountAttempt next deletes passed windows
};

}  // namespace

std::unique_ptr<Storage> MakeSqlStorage(std::unique_ptr<ConnectionPool> pool,
                                        std::unique_ptr<WalCheckpointer> checkpointer, std::string* error) {
  auto storage = std::make_unique<SqlStorage>(std::move(pool), std::move(checkpointer));
  if (!storage->Migrate(error)) return nullptr;
  return storage;
}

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
