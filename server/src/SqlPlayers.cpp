// Players and tokens in SQL; a player's rows in every table go in one transaction on deletion.
#include "server/SqlPlayers.h"

#include "engine/Log.h"
#include "server/SqlRows.h"
#include "server/SqlTransaction.h"

namespace server {
namespace {

// Reads and changes players and their tokens, with a token cache in front of the most direct
// lookup. A background thread fills the cache page by page, while PlayerForToken answers from it
// and adds what it had to read from SQL. Linking an account or deleting a player changes what
// cached tokens stand for, so both make the cache forget that player afterwards. Lookups with a
// failed flag set it when the store could not answer, and leave it false when nothing was found.
constexpr const char* kInsertToken = "INSERT INTO tokens (hash, player_id, device, created_at) VALUES ($1, $2, $3, $4)";

// Rows read per statement of a preload: a short hold on a connection, a small transient list.
constexpr int64_t kPreloadPage = 10'000;

}  // namespace

// The thread gets the jthread's own stop token. Destroying a jthread requests a stop and joins,
// and the loops test the token between pages, so the wait is for the page in progress at most.
void SqlPlayers::StartPreload() {
  preload_ = std::jthread([this](std::stop_token stop) { Preload(stop); });
}

// Maps player id to account, for joining with the token pages in memory. A stop returns what was
// read so far; a failed page returns nullopt.
std::optional<std::unordered_map<int64_t, std::string>> SqlPlayers::Accounts(const std::stop_token& stop) {
  // In order of account, on the account's own index: no player's row is read.
  std::unordered_map<int64_t, std::string> accounts;
  // Starting after the empty text leaves out players without an account, since a comparison with
  // NULL is never true.
  std::string after;
  while (!stop.stop_requested()) {
    auto db = pool_.Borrow();
    if (!db) return std::nullopt;
    auto page = db->Run("SELECT account, id FROM players WHERE account > $1 ORDER BY account LIMIT $2",
                        {after, kPreloadPage});
    if (!LoggedResult(page)) return std::nullopt;
    for (const auto& row : page.rows) accounts.emplace(ToInt(row[1]), row[0]);
    // A short page is the last one. With 25,000 accounts the pages hold 10,000, 10,000 and 5,000;
    // with exactly 20,000 a third, empty page ends the loop here, before back() would be called on
    // it.
    if (page.rows.size() < static_cast<size_t>(kPreloadPage)) break;
    after = page.rows.back()[0];
  }
  return accounts;
}

// Runs on the preload thread. Each way out passes through EndPreload, and the mark from
// BeginPreload is taken before the first read and goes along with every page.
void SqlPlayers::Preload(const std::stop_token& stop) {
  uint64_t since = tokens_.BeginPreload();
  auto accounts = Accounts(stop);
  // Should the store fail, nothing more is preloaded: calls look their tokens up as they come.
  if (!accounts) return tokens_.EndPreload();
  // Stays 0 if the maximum cannot be read, so the loop below does not run. Players created after
  // that read may lie above it; their tokens are cached when first looked up.
  int64_t lastId = 0;
  // The connection lives only in this if, so the thread does not hold it while borrowing another
  // for the pages.
  if (auto db = pool_.Borrow()) {
    auto last = db->Run("SELECT COALESCE(MAX(id), 0) FROM players");
    if (LoggedResult(last) && !last.rows.empty()) lastId = ToInt(last.rows[0][0]);
  }
  std::vector<std::pair<std::string, TokenHolder>> found;
  // Pages are ranges of player ids, not row counts: with a last id of 25,000 they are 1 to 10,000,
  // 10,001 to 20,000 and 20,001 to 30,000. A short or empty page therefore does not mean the end.
  for (int64_t from = 0; from < lastId && !stop.stop_requested(); from += kPreloadPage) {
    auto db = pool_.Borrow();
    if (!db) break;
    auto page = db->Run("SELECT hash, player_id FROM tokens WHERE player_id > $1 AND player_id <= $2",
                        {from, from + kPreloadPage});
    if (!LoggedResult(page)) break;
    found.clear();
    for (const auto& row : page.rows) {
      int64_t playerId = ToInt(row[1]);
      auto account = accounts->find(playerId);
      // A player without an account gets empty text, the same form PlayerForToken reads through
      // COALESCE.
      found.push_back({row[0], TokenHolder{playerId, account == accounts->end() ? "" : account->second}});
    }
    if (!tokens_.Preload(found, since)) break;
  }
  tokens_.EndPreload();
  engine::Log::Debug("token cache: " + std::to_string(tokens_.Size()) + " tokens after the preload");
}

std::optional<int64_t> SqlPlayers::CreatePlayer(const std::string& username, const std::string& tokenHash,
                                                const std::string& device, int64_t nowMicros) {
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  std::optional<int64_t> id;
  bool created = InTransaction(*db, [&] {
    auto inserted =
        db->Run("INSERT INTO players (username, created_at) VALUES ($1, $2) RETURNING id", {username, nowMicros});
    if (!LoggedResult(inserted) || inserted.rows.empty()) return false;
    id = ToInt(inserted.rows[0][0]);
    return LoggedResult(db->Run(kInsertToken, {tokenHash, *id, device, nowMicros}));
  });
  // The id may already be set when the token insert or the commit fails, so the transaction's
  // result decides.
  return created ? id : std::nullopt;
}

bool SqlPlayers::AddToken(int64_t playerId, const std::string& tokenHash, const std::string& device,
                          int64_t nowMicros) {
  auto db = pool_.Borrow();
  return db && LoggedResult(db->Run(kInsertToken, {tokenHash, playerId, device, nowMicros}));
}

// Asks the cache first, passing age on to it, and goes to SQL only on a miss. An unknown token is
// not remembered, so one added later is found by the next call.
std::optional<TokenHolder> SqlPlayers::PlayerForToken(const std::string& tokenHash, bool* failed, TokenAge age) {
  *failed = false;
  if (auto holder = tokens_.Find(tokenHash, age)) return holder;
  auto db = pool_.Borrow();
  if (!db) return *failed = true, std::nullopt;
  auto found = db->Run(
      "SELECT t.player_id, COALESCE(p.account, '') FROM tokens t JOIN players p ON p.id = t.player_id"
      " WHERE t.hash = $1",
      {tokenHash});
  if (!LoggedResult(found)) return *failed = true, std::nullopt;
  if (found.rows.empty()) return std::nullopt;
  TokenHolder holder{ToInt(found.rows[0][0]), found.rows[0][1]};
  tokens_.Remember(tokenHash, holder);
  return holder;
}

std::optional<int64_t> SqlPlayers::PlayerForAccount(const std::string& account, bool* failed) {
  *failed = false;
  auto db = pool_.Borrow();
  if (!db) return *failed = true, std::nullopt;
  auto found = db->Run("SELECT id FROM players WHERE account = $1", {account});
  if (!LoggedResult(found)) return *failed = true, std::nullopt;
  if (found.rows.empty()) return std::nullopt;
  return ToInt(found.rows[0][0]);
}

std::optional<PlayerRecord> SqlPlayers::FindPlayer(int64_t playerId, bool* failed) {
  *failed = false;
  auto db = pool_.Borrow();
  if (!db) return *failed = true, std::nullopt;
  // ToPlayer reads columns by position, so kPlayerColumns must keep the order it expects.
  auto found = db->Run(std::string("SELECT ") + kPlayerColumns + " FROM players WHERE id = $1", {playerId});
  if (!LoggedResult(found)) return *failed = true, std::nullopt;
  if (found.rows.empty()) return std::nullopt;
  return ToPlayer(found.rows[0]);
}

// Links an account only if no player holds it and this player has none. The account is checked
// first and its owner's id is not compared, so a player linking its own account again gets
// AccountTaken.
LinkOutcome SqlPlayers::LinkAccount(int64_t playerId, const std::string& account, const std::string& publicRow) {
  auto db = pool_.Borrow();
  if (!db) return LinkOutcome::Failed;
  LinkOutcome outcome = LinkOutcome::Failed;
  InTransaction(*db, [&] {
    auto owner = db->Run("SELECT id FROM players WHERE account = $1", {account});
    if (!LoggedResult(owner)) return false;
    // The comma sets the outcome and returns false in one statement; false makes InTransaction
    // roll back.
    if (!owner.rows.empty()) return outcome = LinkOutcome::AccountTaken, false;
    auto player = db->Run("SELECT COALESCE(account, '') FROM players WHERE id = $1", {playerId});
    if (!LoggedResult(player)) return false;
    if (player.rows.empty()) return outcome = LinkOutcome::NoPlayer, false;
    if (!player.rows[0][0].empty()) return outcome = LinkOutcome::PlayerHasOtherAccount, false;
    auto linked =
        db->Run("UPDATE players SET account = $1, public_row = $2 WHERE id = $3", {account, publicRow, playerId});
    if (!linked.ok) {
      // A concurrent link of the same account on another server hits the unique key.
      outcome = LinkOutcome::AccountTaken;
      return false;
    }
    outcome = LinkOutcome::Linked;
    return true;
  });
  // Cached tokens of this player still carry the empty account; once dropped, the next lookup
  // reads the new one.
  if (outcome == LinkOutcome::Linked) tokens_.ForgetPlayer(playerId);
  return outcome;
}

bool SqlPlayers::DeletePlayer(int64_t playerId) {
  auto db = pool_.Borrow();
  bool deleted = db && InTransaction(*db, [&] {
                   // Gifts go first, because the inner select needs the player's row to learn the
                   // account. The chain stops at the first failure, and the transaction undoes the
                   // deletes before it.
                   return LoggedResult(db->Run("DELETE FROM gifts WHERE sender_id = $1 OR giftto IN"
                                               " (SELECT account FROM players WHERE id = $1 AND account IS NOT NULL)",
                                               {playerId})) &&
                          LoggedResult(db->Run("DELETE FROM tokens WHERE player_id = $1", {playerId})) &&
                          LoggedResult(db->Run("DELETE FROM sync_devices WHERE player_id = $1", {playerId})) &&
                          LoggedResult(db->Run("DELETE FROM feedback WHERE player_id = $1", {playerId})) &&
                          LoggedResult(db->Run("DELETE FROM players WHERE id = $1", {playerId}));
                 });
  // Done after the commit: forgotten earlier, a token could be read from the rows still there and
  // cached again.
  if (deleted) tokens_.ForgetPlayer(playerId);
  return deleted;
}

std::optional<std::vector<PlayerRecord>> SqlPlayers::FindPlayersByName(const std::string& part, int limit) {
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  // The search text is a bound parameter; LIKE's own wildcards in it are escaped.
  std::string pattern = "%";
  // The text a_b% becomes %a!_b!%%, which finds that literal text anywhere in a name. Empty text
  // becomes %% and matches every name, up to the limit.
  for (char c : part) {
    if (c == '%' || c == '_' || c == '!') pattern += '!';
    pattern += c;
  }
  pattern += '%';
  // The empty literal fills the seventh column, so that public_row stays at the position where
  // ToPlayer reads it.
  auto rows = db->Run(
      "SELECT id, username, COALESCE(account, ''), balance, last_sync_at, sync_week, '', public_row FROM players"
      " WHERE LOWER(username) LIKE LOWER($1) ESCAPE '!' ORDER BY id LIMIT $2",
      {pattern, static_cast<int64_t>(limit)});
  if (!LoggedResult(rows)) return std::nullopt;
  std::vector<PlayerRecord> players;
  for (const auto& row : rows.rows) players.push_back(ToPlayer(row));
  return players;
}

}  // namespace server
