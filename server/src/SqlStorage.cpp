// The store on SQL: the schema brought up to date at opening, then each family of queries
// (players and tokens, syncs, ranking, feedback, gifts, rate limits, operator sessions, daily
// activity, the tournament) in its own object.
#include "server/SqlStorage.h"

#include "server/SchemaMigrator.h"
#include "server/SqlActivity.h"
#include "server/SqlAttempts.h"
#include "server/SqlFeedback.h"
#include "server/SqlGifts.h"
#include "server/SqlOperatorSessions.h"
#include "server/SqlOversight.h"
#include "server/SqlPlayers.h"
#include "server/SqlRanking.h"
#include "server/SqlSync.h"
#include "server/SqlTournament.h"
#include "server/TokenCache.h"

namespace server {
namespace {

// Joins the families of queries into one Storage over a shared connection pool, passing most calls
// straight to the family that owns the tables. Players and syncs also share the token cache, so a
// sync that finds an account changed can drop what the player lookups had cached. MakeSqlStorage
// sets the order of calls: construct, migrate, then preload. Activity and WriteProblem do work of
// their own here, since they need more than one part.
class SqlStorage final : public Storage {
 public:
  // The pool must not be null: the families' initializers below dereference it while the object is
  // being built. The checkpointer may be null.
  SqlStorage(std::unique_ptr<ConnectionPool> pool, std::unique_ptr<WalCheckpointer> checkpointer)
      : pool_(std::move(pool)), checkpointer_(std::move(checkpointer)) {}

  // Runs after the families are constructed, so their constructors must not count on the tables
  // being up to date. SqlSync and SqlTournament borrow a connection there just to ask for its
  // dialect.
  bool Migrate(std::string* error) {
    auto db = pool_->Borrow();
    if (!db) {
      if (error) *error = "no database connection";
      return false;
    }
    return MigrateSchema(*db, SchemaSteps(), error);
  }

  TournamentStore& Tournament() override { return tournament_; }

  std::optional<int64_t> CreatePlayer(const std::string& username, const std::string& tokenHash,
                                      const std::string& device, int64_t nowMicros) override {
    return players_.CreatePlayer(username, tokenHash, device, nowMicros);
  }
  bool AddToken(int64_t playerId, const std::string& tokenHash, const std::string& device, int64_t nowMicros) override {
    return players_.AddToken(playerId, tokenHash, device, nowMicros);
  }
  std::optional<TokenHolder> PlayerForToken(const std::string& tokenHash, bool* failed, TokenAge age) override {
    return players_.PlayerForToken(tokenHash, failed, age);
  }
  std::optional<int64_t> PlayerForAccount(const std::string& account, bool* failed) override {
    return players_.PlayerForAccount(account, failed);
  }
  std::optional<PlayerRecord> FindPlayer(int64_t playerId, bool* failed) override {
    return players_.FindPlayer(playerId, failed);
  }
  LinkOutcome LinkAccount(int64_t playerId, const std::string& account, const std::string& publicRow) override {
    return players_.LinkAccount(playerId, account, publicRow);
  }
  bool DeletePlayer(int64_t playerId) override { return players_.DeletePlayer(playerId); }
  std::optional<std::vector<PlayerRecord>> FindPlayersByName(const std::string& part, int limit) override {
    return players_.FindPlayersByName(part, limit);
  }
  std::optional<std::vector<DailyActivity>> Activity(int64_t nowMicros, int days) override {
    // Sightings are gathered in memory between writes, so without this the count for today would
    // lag behind the syncs already applied. It comes before the Borrow below, so this call does
    // not hold one connection while asking for a second.
    sync_.WriteActivityNow();  // this server's latest; the others' come with their next syncs
    auto db = pool_->Borrow();
    if (!db) return std::nullopt;
    return ReadDailyActivity(*db, nowMicros, days);
  }

  // SqlSync calls done last, after it has dropped outdated tokens and noted the player's activity,
  // so whoever acts on the outcome finds both in place.
  void ApplySync(SyncWrite sync, std::function<void(SyncOutcome)> done) override {
    sync_.ApplySync(std::move(sync), std::move(done));
  }

  // Ids without a player are left out and the rows come in no set order, so match the result by
  // id, not by position.
  std::optional<std::vector<PlayerRecord>> PlayersByIds(const std::vector<int64_t>& ids) override {
    return ranking_.PlayersByIds(ids);
  }
  // Keys synced exactly at syncedSinceMicros are included.
  std::optional<std::vector<RankKey>> WeekKeys(int64_t week, int64_t syncedSinceMicros) override {
    return ranking_.WeekKeys(week, syncedSinceMicros);
  }

  bool AddFeedback(int64_t playerId, const FeedbackRecord& message, int64_t nowMicros) override {
    return feedback_.AddFeedback(playerId, message, nowMicros);
  }
  bool AddOperatorMessage(int64_t playerId, const std::string& message, int64_t nowMicros) override {
    return feedback_.AddOperatorMessage(playerId, message, nowMicros);
  }
  std::optional<std::vector<FeedbackRecord>> Conversation(int64_t playerId) override {
    return feedback_.Conversation(playerId);
  }
  std::optional<std::vector<ConversationSummary>> Conversations(int limit) override {
    return feedback_.Conversations(limit);
  }

  std::optional<int64_t> CreateGift(int64_t senderId, const GiftRecord& gift, int64_t nowMicros) override {
    return gifts_.CreateGift(senderId, gift, nowMicros);
  }
  std::optional<std::vector<GiftRecord>> OpenGifts(const std::string& account, int64_t beforeGiftId, int limit) override {
    return gifts_.OpenGifts(account, beforeGiftId, limit);
  }
  ConsumeOutcome ConsumeGift(int64_t giftid, const std::string& account) override {
    return gifts_.ConsumeGift(giftid, account);
  }

  // retryAt may be null; it is written only when the outcome is Refused.
  AttemptOutcome CountAttempt(const AttemptLimit& limit, const std::string& caller, int64_t nowSeconds,
                              int64_t* retryAt) override {
    return attempts_.CountAttempt(limit, caller, nowSeconds, retryAt);
  }
  // Deletes the counter, so the caller's next attempt starts a new window at 1.
  bool ForgetAttempts(const AttemptLimit& limit, const std::string& caller) override {
    return attempts_.ForgetAttempts(limit, caller);
  }

  void StartPreload() { players_.StartPreload(); }

  bool AddOperatorSession(const std::string& key, const std::string& csrfHash, int64_t nowSeconds) override {
    return operatorSessions_.Add(key, csrfHash, nowSeconds);
  }
  std::optional<OperatorSessionRecord> FindOperatorSession(const std::string& key, bool* failed) override {
    return operatorSessions_.Find(key, failed);
  }
  bool TouchOperatorSession(const std::string& key, int64_t nowSeconds) override {
    return operatorSessions_.Touch(key, nowSeconds);
  }
  bool RemoveOperatorSession(const std::string& key) override { return operatorSessions_.Remove(key); }
  bool RemoveOperatorSessions(int64_t idleBefore, int64_t createdBefore) override {
    return operatorSessions_.RemoveExpired(idleBefore, createdBefore);
  }

  std::optional<PlayerOversight> Oversight(int64_t playerId, int64_t week) override {
    return oversight_.Oversight(playerId, week);
  }
  bool SetRanked(int64_t playerId, bool ranked, const std::string& operatorName, int64_t nowMicros) override {
    return oversight_.SetRanked(playerId, ranked, operatorName, nowMicros);
  }
  std::optional<std::vector<RankingChange>> RankingChanges(int64_t sinceMicros) override {
    return oversight_.RankingChanges(sinceMicros);
  }
  std::optional<std::vector<ConsoleLogEntry>> ConsoleLog(int limit) override { return oversight_.ConsoleLog(limit); }

  // Returns nullopt when a write goes through, otherwise the text of the problem. It tries a full
  // transaction, since a connection that can still read says nothing about whether the database
  // takes writes.
  std::optional<std::string> WriteProblem() override {
    auto db = pool_->Borrow();
    if (!db) return "no database connection";
    std::string error;
    if (!db->Begin(&error)) return error;
    // Rewrites one row as it is: a real write, which changes nothing.
    auto written = db->Run("UPDATE schema_version SET version = version");
    // The transaction has to be ended on this path too, or the connection would go back to the
    // pool with it still open.
    if (!written.ok) {
      db->Rollback();
      return written.error;
    }
    if (!db->Commit(&error)) {
      db->Rollback();
      return error;
    }
    // On SQLite a commit lands in the log; the database file must take it too.
    if (auto problem = checkpointer_ ? checkpointer_->Problem() : std::nullopt)
      return "the database file does not take the log's pages: " + *problem;
    return std::nullopt;
  }

 private:
  // Declared in the order they start; the families go first on destruction, so the sync
  // batcher's writer stops before the checkpointer and the pool close.
  std::unique_ptr<ConnectionPool> pool_;
  // Shared by reference between players_ and sync_, so it must be declared before both and outlive
  // them.
  TokenCache tokens_;
  // Null where there is no log to check, in which case WriteProblem stops at the commit.
  std::unique_ptr<WalCheckpointer> checkpointer_;  // SQLite only
  // These initializers use the members above, and C++ initializes members in the order of
  // declaration, not of the constructor's list. Moving a family above pool_ or tokens_ would hand
  // it something not built yet.
  SqlPlayers players_{*pool_, tokens_};
  // On destruction it stops its batcher and then writes the remaining activity, which still needs
  // a live pool.
  SqlSync sync_{*pool_, tokens_};
  SqlRanking ranking_{*pool_};
  SqlFeedback feedback_{*pool_};
  SqlGifts gifts_{*pool_};
  SqlAttempts attempts_{*pool_};
  SqlOperatorSessions operatorSessions_{*pool_};
  SqlTournament tournament_{*pool_};
  SqlOversight oversight_{*pool_};
};

}  // namespace

// Takes over the pool and the checkpointer. If the schema can't be brought up to date it returns
// nullptr, with the reason in error, and both are destroyed along with the storage.
std::unique_ptr<Storage> MakeSqlStorage(std::unique_ptr<ConnectionPool> pool,
                                        std::unique_ptr<WalCheckpointer> checkpointer, std::string* error) {
  auto storage = std::make_unique<SqlStorage>(std::move(pool), std::move(checkpointer));
  if (!storage->Migrate(error)) return nullptr;
  // Comes after Migrate so that the preload reads the tables in their current form.
  storage->StartPreload();
  return storage;
}

}  // namespace server
