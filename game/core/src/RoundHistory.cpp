// The round history's SQLite file: one table of (id, line), the id the round's number, with the
// balance before and after each round in columns of their own, so the statistics' balance line is
// one query of two numbers a round instead of every line parsed, and a tournament round's
// commitment in another (NULL for the device's rounds), so its revealed seed finds its rounds,
// and its server round id in an indexed one, so a round the server reports is found in one query.
// A second table keeps the revealed server seeds by commitment.
#include "core/RoundHistory.h"

#include <sqlite3.h>

#include "core/DateTimeText.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "rules/RoundCheck.h"
#include "rules/SeedCommitment.h"

namespace core {
namespace {

// Lets a unique_ptr own a prepared statement, so every early return finalizes it.
struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Runs on every open. IF NOT EXISTS leaves an older rounds table as it is, without the newer
// columns, which is why Prepare probes for them afterwards. With WAL and synchronous NORMAL, a
// power cut may lose the latest commits but does not corrupt the file.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS rounds (id INTEGER PRIMARY KEY, line TEXT NOT NULL,"
    " balanceBefore INTEGER NOT NULL DEFAULT 0, balanceAfter INTEGER NOT NULL DEFAULT 0, commitment TEXT,"
    " tournamentRound INTEGER);"
    "CREATE TABLE IF NOT EXISTS revealedSeeds (commitment TEXT PRIMARY KEY, serverSeed TEXT NOT NULL);";

// A file written before the balance columns: they are added and filled from the lines once, in
// one transaction, so a failure leaves the file as it was.
constexpr const char* kAddBalances =
    "BEGIN;"
    "ALTER TABLE rounds ADD COLUMN balanceBefore INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE rounds ADD COLUMN balanceAfter INTEGER NOT NULL DEFAULT 0;"
    "UPDATE rounds SET balanceBefore = coalesce(json_extract(line, '$.balanceBefore'), 0),"
    " balanceAfter = coalesce(json_extract(line, '$.balanceAfter'), 0);"
    "COMMIT;";

// A file written before tournament rounds were recorded holds none: its rows stay NULL.
constexpr const char* kAddCommitment = "ALTER TABLE rounds ADD COLUMN commitment TEXT;";

// A file written before the round id had its column: it is filled from the tournament rounds' lines.
constexpr const char* kAddTournamentRound =
    "BEGIN;"
    "ALTER TABLE rounds ADD COLUMN tournamentRound INTEGER;"
    "UPDATE rounds SET tournamentRound = json_extract(line, '$.tournament.round') WHERE commitment IS NOT NULL;"
    "COMMIT;";
// Kept apart from the schema because an older table lacks this column until kAddTournamentRound
// has run, and the index would fail on it.
constexpr const char* kIndexTournamentRound =
    "CREATE INDEX IF NOT EXISTS roundsByTournamentRound ON rounds (tournamentRound);";

}  // namespace

// Owns the connection and the statements reused across calls; less frequent queries are compiled
// where they are needed.
struct RoundHistory::Database {
  sqlite3* handle = nullptr;
  Statement insert;
  Statement trim;
  Statement page;
  Statement findSeed;
  Statement findTournamentRound;
  // Members are destroyed only after this body, yet sqlite3_close refuses to close while
  // statements are open. They are therefore finalized by hand first; a new statement member needs
  // its own reset here.
  ~Database() {
    insert.reset();
    trim.reset();
    page.reset();
    findSeed.reset();
    findTournamentRound.reset();
    sqlite3_close(handle);
  }
  // Returns an empty pointer when the SQL does not compile, which Prepare also uses to detect
  // missing columns. The persistent flag tells SQLite the statement will be kept for long.
  Statement Compile(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Statement(statement);
  }
};

RoundHistory& RoundHistory::Shared() {
  static RoundHistory history;
  return history;
}

// Starting in memory means db_ is set before Open is called. Open replaces that database, along
// with any rounds added to it.
RoundHistory::RoundHistory() { OpenInMemory(); }
// Defined here because destroying db_ needs the complete Database type.
RoundHistory::~RoundHistory() = default;

// Brings the file to the current layout, compiles the kept statements and finds the last id. The
// steps build on one another: columns before index, and both before statements that name them.
bool RoundHistory::Prepare() {
  if (sqlite3_exec(db_->handle, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  // The query is only compiled, not run; it fails when the column is absent. Testing one balance
  // column is enough because both are added in one transaction.
  if (!db_->Compile("SELECT balanceAfter FROM rounds LIMIT 0") &&
      sqlite3_exec(db_->handle, kAddBalances, nullptr, nullptr, nullptr) != SQLITE_OK)
    return false;
  if (!db_->Compile("SELECT commitment FROM rounds LIMIT 0") &&
      sqlite3_exec(db_->handle, kAddCommitment, nullptr, nullptr, nullptr) != SQLITE_OK)
    return false;
  // Must come after the commitment step, since filling this column selects rows by their
  // commitment.
  if (!db_->Compile("SELECT tournamentRound FROM rounds LIMIT 0") &&
      sqlite3_exec(db_->handle, kAddTournamentRound, nullptr, nullptr, nullptr) != SQLITE_OK)
    return false;
  if (sqlite3_exec(db_->handle, kIndexTournamentRound, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  db_->insert = db_->Compile(
      "INSERT INTO rounds (id, line, balanceBefore, balanceAfter, commitment, tournamentRound) VALUES (?, ?, ?, ?, ?, ?)");
  db_->findTournamentRound = db_->Compile("SELECT 1 FROM rounds WHERE tournamentRound = ?");
  db_->findSeed = db_->Compile("SELECT serverSeed FROM revealedSeeds WHERE commitment = ?");
  db_->trim = db_->Compile("DELETE FROM rounds WHERE id <= ?");
  db_->page = db_->Compile("SELECT line FROM rounds WHERE id < ? ORDER BY id DESC LIMIT ?");
  // An empty table yields 0, so the first round gets id 1.
  Statement last = db_->Compile("SELECT coalesce(max(id), 0) FROM rounds");
  if (!db_->insert || !db_->trim || !db_->page || !db_->findSeed || !db_->findTournamentRound || !last ||
      sqlite3_step(last.get()) != SQLITE_ROW)
    return false;
  lastId_ = sqlite3_column_int64(last.get(), 0);
  return true;
}

// Tries the file, and if it cannot be used, moves it aside and tries once more with a fresh one.
// Returns false when the history ended up in memory, where it still works but is lost on exit.
bool RoundHistory::Open(const std::filesystem::path& file) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    db_ = std::make_unique<Database>();
    if (sqlite3_open(file.c_str(), &db_->handle) == SQLITE_OK && Prepare()) return true;
    // Copied before the reset below, because the message belongs to the connection being closed.
    const std::string reason = sqlite3_errmsg(db_->handle);
    db_.reset();
    std::error_code error;
    // A file that does not exist after a failed open could not be created, so there is nothing to
    // move and a second try is pointless.
    if (attempt > 0 || !std::filesystem::exists(file, error)) break;
    std::filesystem::rename(file, file.string() + ".damaged", error);
    engine::Log::Warn("The round history " + file.string() + " cannot be read (" + reason + "); moved it to " +
                      file.string() + ".damaged and started a new one.");
  }
  engine::Log::Warn("The round history cannot be kept in " + file.string() + "; it is kept in memory.");
  OpenInMemory();
  return false;
}

void RoundHistory::OpenInMemory() {
  db_ = std::make_unique<Database>();
  sqlite3_open(":memory:", &db_->handle);
  Prepare();
}

// Takes the record by value because it fills in the id, the time and a known seed before storing.
// Returns the new id, or 0 when nothing was stored.
std::int64_t RoundHistory::Add(rules::RoundRecord record) {
  record.id = lastId_ + 1;
  if (record.time.empty()) record.time = DateTimeText::Format(engine::Engine::Get().clock().Now());
  // The seed may have been revealed before this round arrived, as when a catch-up keeps seeds
  // first. It has to go in before the line is built.
  if (record.IsTournament() && record.tournament.serverSeed.empty())
    if (const std::string seed = RevealedSeed(record.tournament.commitment); !seed.empty())
      rules::RevealServerSeed(record, seed);
  const std::string line = rules::RoundRecordLine(record);
  sqlite3_stmt* insert = db_->insert.get();
  sqlite3_bind_int64(insert, 1, record.id);
  // SQLITE_STATIC means SQLite does not copy the text, so line must live until the statement has
  // been stepped and its bindings cleared.
  sqlite3_bind_text(insert, 2, line.data(), static_cast<int>(line.size()), SQLITE_STATIC);
  sqlite3_bind_int64(insert, 3, record.balanceBefore);
  sqlite3_bind_int64(insert, 4, record.balanceAfter);
  // For a device round, parameters 5 and 6 stay unbound and are stored as NULL, which
  // ForEachBalance relies on.
  if (record.IsTournament()) {
    const std::string& commitment = record.tournament.commitment;
    sqlite3_bind_text(insert, 5, commitment.data(), static_cast<int>(commitment.size()), SQLITE_STATIC);
    sqlite3_bind_int64(insert, 6, record.tournament.round);
  }
  const int code = sqlite3_step(insert);
  sqlite3_reset(insert);
  // A reset alone keeps the bindings, so without this a device round could inherit the previous
  // tournament round's commitment and round id.
  sqlite3_clear_bindings(insert);
  if (code != SQLITE_DONE) {
    engine::Log::Warn(std::string("A round could not be stored in the history: ") + sqlite3_errmsg(db_->handle));
    return 0;
  }
  // Advanced only after a successful insert, so a failed id is used again and the ids stay
  // consecutive.
  lastId_ = record.id;
  if (record.id > kKept) {
    sqlite3_stmt* trim = db_->trim.get();
    // Consecutive ids turn a row limit into a simple bound: if kKept were 3, storing id 5 would
    // delete ids 1 and 2 and leave 3 to 5.
    sqlite3_bind_int64(trim, 1, record.id - kKept);
    sqlite3_step(trim);
    sqlite3_reset(trim);
  }
  return record.id;
}

bool RoundHistory::HoldsTournamentRound(std::int64_t round) const {
  sqlite3_stmt* find = db_->findTournamentRound.get();
  sqlite3_bind_int64(find, 1, round);
  const bool held = sqlite3_step(find) == SQLITE_ROW;
  // A statement that returned a row stays active and holds its read open until it is reset.
  sqlite3_reset(find);
  return held;
}

// Returns rounds newest first with ids below beforeId. Unreadable lines still count towards the
// limit, so a page can be shorter than count while older rounds remain.
std::vector<rules::RoundRecord> RoundHistory::Page(std::int64_t beforeId, int count) const {
  std::vector<rules::RoundRecord> rounds;
  sqlite3_stmt* page = db_->page.get();
  // The bound is exclusive, hence the + 1: with lastId_ at 42 and beforeId 0, a count of 20 gives
  // ids 42 down to 23.
  sqlite3_bind_int64(page, 1, beforeId > 0 ? beforeId : lastId_ + 1);
  sqlite3_bind_int(page, 2, count);
  while (sqlite3_step(page) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(page, 0));
    std::string error;
    if (auto record = rules::ParseRoundRecord(text != nullptr ? text : "", &error)) {
      rounds.push_back(std::move(*record));
    } else {
      engine::Log::Warn("A stored round cannot be read (" + error + "); skipped.");
    }
  }
  sqlite3_reset(page);
  return rounds;
}

std::int64_t RoundHistory::Count() const {
  Statement count = db_->Compile("SELECT count(*) FROM rounds");
  return count && sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int64(count.get(), 0) : 0;
}

// Visits oldest first and passes the stored text unparsed. The query is still open during each
// visit.
void RoundHistory::ForEachLine(const std::function<void(const std::string& line)>& visit) const {
  Statement all = db_->Compile("SELECT line FROM rounds ORDER BY id");
  while (all && sqlite3_step(all.get()) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0));
    visit(text != nullptr ? text : "");
  }
}

// Stores a seed and writes it into the lines of the rounds dealt under it. Returns true when the
// seed is held afterwards, including when it already was.
bool RoundHistory::KeepRevealedSeed(const std::string& commitment, const std::string& serverSeed) {
  const auto seed = rules::SeedFromHex(serverSeed);
  if (!seed || rules::SeedCommitment(*seed) != commitment) {
    engine::Log::Warn("A revealed server seed does not hash to its commitment " + commitment + "; not kept.");
    return false;
  }
  // A seed already held has had its lines filled in the same transaction, and Add fills later
  // rounds. A second insert would break the primary key.
  if (!RevealedSeed(commitment).empty()) return true;
  // Encoded again from the parsed seed, so the stored spelling does not depend on how the input
  // was written.
  const std::string hex = rules::SeedHex(*seed);
  Statement keep = db_->Compile("INSERT INTO revealedSeeds (commitment, serverSeed) VALUES (?, ?)");
  Statement rounds = db_->Compile("SELECT line FROM rounds WHERE commitment = ?");
  Statement rewrite = db_->Compile("UPDATE rounds SET line = ? WHERE id = ?");
  if (!keep || !rounds || !rewrite) return false;
  // One transaction covers the seed and all rewritten lines. Otherwise an interruption could leave
  // the seed kept but some lines without it, and the early return above would then skip them for
  // good.
  sqlite3_exec(db_->handle, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_bind_text(keep.get(), 1, commitment.data(), static_cast<int>(commitment.size()), SQLITE_STATIC);
  sqlite3_bind_text(keep.get(), 2, hex.data(), static_cast<int>(hex.size()), SQLITE_STATIC);
  bool kept = sqlite3_step(keep.get()) == SQLITE_DONE;
  sqlite3_bind_text(rounds.get(), 1, commitment.data(), static_cast<int>(commitment.size()), SQLITE_STATIC);
  while (kept && sqlite3_step(rounds.get()) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rounds.get(), 0));
    auto record = rules::ParseRoundRecord(text != nullptr ? text : "", nullptr);
    // A line that cannot be read, already has a seed or does not accept this one is skipped
    // without failing the whole; only a failed write stops the loop and rolls back.
    if (!record || !record->tournament.serverSeed.empty() || !rules::RevealServerSeed(*record, hex)) continue;
    const std::string line = rules::RoundRecordLine(*record);
    sqlite3_bind_text(rewrite.get(), 1, line.data(), static_cast<int>(line.size()), SQLITE_STATIC);
    sqlite3_bind_int64(rewrite.get(), 2, record->id);
    kept = sqlite3_step(rewrite.get()) == SQLITE_DONE;
    sqlite3_reset(rewrite.get());
  }
  // Finalized first so that no read is still open when the transaction ends.
  rounds.reset();
  sqlite3_exec(db_->handle, kept ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
  if (!kept) engine::Log::Warn(std::string("A revealed server seed could not be kept: ") + sqlite3_errmsg(db_->handle));
  return kept;
}

// Returns an empty string when no seed is held. The text is copied before the reset, which
// invalidates SQLite's pointer.
std::string RoundHistory::RevealedSeed(const std::string& commitment) const {
  sqlite3_stmt* find = db_->findSeed.get();
  sqlite3_bind_text(find, 1, commitment.data(), static_cast<int>(commitment.size()), SQLITE_STATIC);
  std::string seed;
  if (sqlite3_step(find) == SQLITE_ROW)
    if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(find, 0))) seed = text;
  sqlite3_reset(find);
  sqlite3_clear_bindings(find);
  return seed;
}

// Visits device rounds only, oldest first; tournament rounds carry a commitment and are filtered
// out.
void RoundHistory::ForEachBalance(const std::function<void(std::int64_t before, std::int64_t after)>& visit) const {
  Statement all =
      db_->Compile("SELECT balanceBefore, balanceAfter FROM rounds WHERE commitment IS NULL ORDER BY id");
  while (all && sqlite3_step(all.get()) == SQLITE_ROW)
    visit(sqlite3_column_int64(all.get(), 0), sqlite3_column_int64(all.get(), 1));
}

}  // namespace core
