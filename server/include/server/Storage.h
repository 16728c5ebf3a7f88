// What the game server keeps: players with their token hashes, synced profiles and weekly
// ranking keys, the feedback conversation, gifts, the counts of rate limits, the operator's
// console sessions, the balance flags, the players taken off the ranking and the console's log.
// One interface, SQLite or PostgreSQL behind. No call throws; a failure of
// the database comes back as an error outcome.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/TournamentStore.h"

namespace server {

// A player as stored. `session` is the last stored sync (a UserSession as JSON, "" before the
// first); `publicRow` the public leaderboard row made from it (a DashboardPayload as JSON).
struct PlayerRecord {
  int64_t id = 0;
  std::string username;
  std::string account;  // verified sign-in subject, "" for a guest
  int64_t balance = 0;
  int64_t lastSyncMicros = 0;
  int64_t syncWeek = 0;  // start of the week of the last sync, 0 before the first
  std::string session;
  std::string publicRow;
};

// A player's place in a weekly ranking: best balance first, then the earlier sync, then the
// lower id, so no two players share a place.
struct RankKey {
  int64_t balance = 0;
  int64_t lastSyncMicros = 0;
  int64_t playerId = 0;
};

// The player a token belongs to, with the account linked to it ("" for a guest).
// How old a remembered token holder may be. `Recent` sees another server's deletion of the
// player or link of its account within the token cache's lifetime; `Any` serves a sync, whose
// write checks that the player still exists with the account it was looked up with.
enum class TokenAge { Recent, Any };

struct TokenHolder {
  int64_t playerId = 0;
  std::string account;
};

struct SyncWrite {
  int64_t playerId = 0;
  std::string account;  // the account the public row was made with; the write fails if it changed
  std::string device;
  int64_t sequence = 0;
  std::string username;
  int64_t balance = 0;
  std::string session;
  std::string publicRow;
  int64_t nowMicros = 0;
  int64_t week = 0;
  int64_t rounds = 0;  // machine and table rounds the session counts, lifetime
};

// The last sync whose balance grew by more than its rounds can pay (BalanceBound).
struct BalanceFlag {
  int64_t atMicros = 0;  // 0 when no sync has
  int64_t growth = 0;    // coins the balance grew by
  int64_t rounds = 0;    // rounds played since the sync before it
};

// What the operator console shows of a player beside the profile.
struct PlayerOversight {
  BalanceFlag flag;
  bool ranked = true;  // false when the operator took the player off the weekly ranking
  std::optional<int64_t> tournamentStack;  // the week's stack, none before the player enters
};

// An operator's taking a player off the weekly ranking, or putting it back.
struct RankingChange {
  int64_t playerId = 0;
  bool ranked = true;
};

// One line of the console's log.
struct ConsoleLogEntry {
  int64_t atMicros = 0;
  std::string operatorName;
  std::string action;  // "unranked" or "ranked"
  int64_t playerId = 0;
};

enum class SyncOutcome { Stored, Stale, AccountChanged, NoPlayer, Failed };
enum class LinkOutcome { Linked, AccountTaken, PlayerHasOtherAccount, NoPlayer, Failed };
enum class ConsumeOutcome { Consumed, NotFound, NotYours, AlreadyConsumed, Failed };
enum class AttemptOutcome { Counted, Refused, Failed };

// A rate limit counted in the store, so that every server on one database counts together:
// `limit` attempts of one kind per caller in a window of `windowSeconds` from its first one.
struct AttemptLimit {
  std::string kind;  // what is counted, e.g. "register"
  int limit = 0;
  int64_t windowSeconds = 0;
};

// An operator's console session, found by the hash of its cookie's secret. Times in seconds.
struct OperatorSessionRecord {
  std::string csrfHash;
  int64_t createdSeconds = 0;
  int64_t lastUseSeconds = 0;
};

struct FeedbackRecord {
  std::string messagetype;  // "1" from the player, "2" from the operator
  std::string name;
  std::string message;
  std::string location;
  std::string language;
  int64_t createdMicros = 0;
  std::string round;  // the attached round's record (a JSON object), or empty
};

// A conversation as the operator's list shows it: the player and the last message.
struct ConversationSummary {
  int64_t playerId = 0;
  std::string username;
  FeedbackRecord last;
};

// One UTC day of the operator console's activity chart.
struct DailyActivity {
  int64_t day = 0;         // days since the epoch
  int64_t active = 0;      // players with a stored sync that day
  int64_t newPlayers = 0;  // players registered that day
  int64_t feedback = 0;    // messages players wrote that day
};

struct GiftRecord {
  int64_t giftid = 0;
  std::string giftfrom;
  std::string giftto;
  std::string fromUsername;
  std::string giftname;
  int64_t gifttype = 1;
};

class Storage {
 public:
  virtual ~Storage() = default;

  // The weekly tournament's part of the store.
  virtual TournamentStore& Tournament() = 0;

  // A new player holding one token hash; nullopt on failure.
  virtual std::optional<int64_t> CreatePlayer(const std::string& username, const std::string& tokenHash,
                                              const std::string& device, int64_t nowMicros) = 0;
  virtual bool AddToken(int64_t playerId, const std::string& tokenHash, const std::string& device,
                        int64_t nowMicros) = 0;
  // The player a token hash belongs to. `failed` tells a database failure from "no such token".
  virtual std::optional<TokenHolder> PlayerForToken(const std::string& tokenHash, bool* failed,
                                                    TokenAge age = TokenAge::Recent) = 0;
  virtual std::optional<PlayerRecord> FindPlayer(int64_t playerId, bool* failed) = 0;
  virtual std::optional<int64_t> PlayerForAccount(const std::string& account, bool* failed) = 0;

  // Stores the sync unless its sequence is not above the last one stored from that device, and
  // calls `done` with the outcome once it is committed, on a thread of the store's own: `done`
  // must not wait or throw.
  virtual void ApplySync(SyncWrite sync, std::function<void(SyncOutcome)> done) = 0;
  // The same, waiting for the outcome (for tools and tests).
  SyncOutcome ApplySyncAndWait(const SyncWrite& sync) {
    std::promise<SyncOutcome> outcome;
    ApplySync(sync, [&outcome](SyncOutcome result) { outcome.set_value(result); });
    return outcome.get_future().get();
  }
  // Links a verified account to a guest player; `publicRow` replaces the player's public row.
  virtual LinkOutcome LinkAccount(int64_t playerId, const std::string& account, const std::string& publicRow) = 0;
  // Removes the player, every token, the conversation and the gifts sent or addressed to it.
  virtual bool DeletePlayer(int64_t playerId) = 0;

  // Those of the players `ids` that exist, in no set order, without their stored sessions.
  virtual std::optional<std::vector<PlayerRecord>> PlayersByIds(const std::vector<int64_t>& ids) = 0;
  // The ranking keys of the players who synced in the week starting at `week`, at or after
  // `syncedSinceMicros` (0 for all of them).
  virtual std::optional<std::vector<RankKey>> WeekKeys(int64_t week, int64_t syncedSinceMicros) = 0;

  virtual bool AddFeedback(int64_t playerId, const FeedbackRecord& message, int64_t nowMicros) = 0;
  // The operator's side of the conversation: an answer stored as messagetype "2".
  virtual bool AddOperatorMessage(int64_t playerId, const std::string& message, int64_t nowMicros) = 0;
  // The conversation, oldest first.
  virtual std::optional<std::vector<FeedbackRecord>> Conversation(int64_t playerId) = 0;
  // Every conversation with its last message, the most recent `limit` of them.
  virtual std::optional<std::vector<ConversationSummary>> Conversations(int limit) = 0;
  // Players whose name contains `part` (any letter case), lowest id first, without sessions.
  // `days` entries, the oldest first, ending with the day of `nowMicros`.
  virtual std::optional<std::vector<DailyActivity>> Activity(int64_t nowMicros, int days) = 0;
  virtual std::optional<std::vector<PlayerRecord>> FindPlayersByName(const std::string& part, int limit) = 0;

  virtual std::optional<int64_t> CreateGift(int64_t senderId, const GiftRecord& gift, int64_t nowMicros) = 0;
  // Unconsumed gifts addressed to an account, newest first: at most `limit` of those with an id
  // below `beforeGiftId` (0 for the newest).
  virtual std::optional<std::vector<GiftRecord>> OpenGifts(const std::string& account, int64_t beforeGiftId, int limit) = 0;
  virtual ConsumeOutcome ConsumeGift(int64_t giftid, const std::string& account) = 0;

  // Counts one attempt by `caller` unless its window is used up; a passed window starts afresh.
  // On a refusal `retryAt`, when given, receives the second the window ends.
  virtual AttemptOutcome CountAttempt(const AttemptLimit& limit, const std::string& caller, int64_t nowSeconds,
                                      int64_t* retryAt = nullptr) = 0;
  // Clears the caller's attempts of that kind (a sign-in that succeeded).
  virtual bool ForgetAttempts(const AttemptLimit& limit, const std::string& caller) = 0;

  // Operator console sessions, kept here so that every server on the database knows them.
  // `key` and `csrfHash` are hashes: the store never holds a session's secrets.
  virtual bool AddOperatorSession(const std::string& key, const std::string& csrfHash, int64_t nowSeconds) = 0;
  // `failed` tells a database failure from "no such session".
  virtual std::optional<OperatorSessionRecord> FindOperatorSession(const std::string& key, bool* failed) = 0;
  virtual bool TouchOperatorSession(const std::string& key, int64_t nowSeconds) = 0;
  virtual bool RemoveOperatorSession(const std::string& key) = 0;
  // Removes the sessions last used before `idleBefore` or created before `createdBefore`.
  virtual bool RemoveOperatorSessions(int64_t idleBefore, int64_t createdBefore) = 0;

  // The operator's view of a player in the week starting at `week`; nullopt on failure (a player
  // unknown gets the defaults).
  virtual std::optional<PlayerOversight> Oversight(int64_t playerId, int64_t week) = 0;
  // Takes the player off the weekly ranking or puts it back, with the console log's line, in one
  // transaction.
  virtual bool SetRanked(int64_t playerId, bool ranked, const std::string& operatorName, int64_t nowMicros) = 0;
  // The players taken off or put back at or after `sinceMicros` (0: every player taken off).
  virtual std::optional<std::vector<RankingChange>> RankingChanges(int64_t sinceMicros) = 0;
  // The console log's last `limit` lines, the latest first.
  virtual std::optional<std::vector<ConsoleLogEntry>> ConsoleLog(int limit) = 0;

  // Whether the database takes a write now: one committed and, on SQLite, the log copied into
  // the database file. nullopt when it does, else the database's reason.
  virtual std::optional<std::string> WriteProblem() = 0;
};

// Opens the store named by a URL: "sqlite:PATH" or "postgresql://..." (also "postgres://"),
// creating or migrating the schema. nullptr with the reason in `error` on failure.
std::unique_ptr<Storage> OpenStorage(const std::string& url, size_t connections, std::string* error);

}  // namespace server
