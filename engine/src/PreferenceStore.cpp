// The preference store behind engine::PlayerPrefs: every value lives in a map after Open();
// Save() writes the changed keys in one SQLite transaction through prepared statements.
//
// Journal: WAL with synchronous=NORMAL. A commit is atomic either way; in WAL mode a commit
// that returned survives a crash or kill of the process (it sits in the WAL file), and a
// power loss can at worst drop the last flushes, never half of one. FULL would add an fsync
// to every flush on the main thread, a frame-long stall on slow flash, for little gain here.
#include "PreferenceStore.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

#include "engine/Log.h"

namespace engine {

// Keeps preferences in memory and flushes the changed ones to a SQLite file. Open loads all usable
// rows into `values_`; after that, reads and changes touch only memory, with `dirty_` and
// `clearAll_` recording what the file lacks until Save writes it. A damaged file is moved aside
// and replaced by a fresh one, and any other failure leaves the store running in memory with `db_`
// null. Close flushes and resets everything, and both ways of opening begin with it.
void PreferenceStore::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PreferenceStore::~PreferenceStore() { Close(); }

PreferenceStore& PreferenceStore::Ready() {
  if (!opened_) {
    Log::Warn("PlayerPrefs used before Open(); values are kept in memory only for this run");
    OpenInMemory();
  }
  return *this;
}

namespace {

// Takes the first free number, so earlier damaged copies are kept: with ".damaged-1" present, the
// next is ".damaged-2".
std::filesystem::path FreeDamagedName(const std::filesystem::path& file) {
  for (int n = 1;; ++n) {
    std::filesystem::path candidate = file.string() + ".damaged-" + std::to_string(n);
    std::error_code ignored;
    if (!std::filesystem::exists(candidate, ignored)) return candidate;
  }
}

// Moves the damaged file and its WAL sidecars aside, so a fresh store can take the name.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
  std::filesystem::path target = FreeDamagedName(file);
  // A WAL file left under the old name would be taken for that of the fresh store.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code error;
    std::filesystem::path from = file.string() + suffix;
    if (std::filesystem::exists(from, error)) std::filesystem::rename(from, target.string() + suffix, error);
  }
  return target;
}

}  // namespace

bool PreferenceStore::Open(const std::filesystem::path& file) {
  // Flushes the previous store while `fileName_` and `db_` still refer to it.
  Close();
  fileName_ = file.string();
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  OpenResult result = TryOpen(file);
  if (result.outcome == OpenOutcome::Damaged) {
    // The connection has to let go of the files before they are renamed.
    CloseDatabase();
    std::filesystem::path aside = MoveAside(file);
    Log::Warn("PlayerPrefs: the store " + fileName_ + " is damaged (" + result.reason + "); moved it to " +
              aside.string() + " and started a fresh store");
    // Tried only once more; if the fresh file fails as well, the store falls through to memory.
    result = TryOpen(file);
  }
  if (result.outcome != OpenOutcome::Ok) {
    CloseDatabase();
    Log::Error("PlayerPrefs: cannot use " + fileName_ + " (" + result.reason +
               "); preferences are kept in memory only for this run. Check that the data folder is writable.");
    OpenInMemory();
    return false;
  }
  opened_ = true;
  return true;
}

// Leaves `db_` open on failure, since Fail reads the error from it; the caller then closes it.
PreferenceStore::OpenResult PreferenceStore::TryOpen(const std::filesystem::path& file) {
  values_.clear();
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return Fail("opening");
  sqlite3_busy_timeout(db_, 1000);
  // SQLite opens files lazily, so a file that is no database is first noticed here.
  if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL")) return Fail("reading the header");

  Statement check;
  if (!Prepare("PRAGMA quick_check", check) || sqlite3_step(check.get()) != SQLITE_ROW) return Fail("checking");
  auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  if (!verdict || std::string_view(verdict) != "ok")
    return {OpenOutcome::Damaged, std::string("integrity check: ") + (verdict ? verdict : "no answer")};
  // The check has been stepped to its first row only; finalizing it ends its read before the table
  // is created.
  check.reset();

  if (!Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID"))
    return Fail("creating the table");
  if (!Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", upsert_) ||
      !Prepare("DELETE FROM prefs WHERE key = ?1", remove_) || !Prepare("DELETE FROM prefs", removeAll_))
    return Fail("preparing statements");
  return Load();
}

// Fills `values_` directly rather than through Set, so loaded values do not count as changed. Rows
// of an unusable type or range are skipped with a warning but stay in the file.
PreferenceStore::OpenResult PreferenceStore::Load() {
  Statement select;
  if (!Prepare("SELECT key, value FROM prefs", select)) return Fail("reading");
  int code;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0)),
                    static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
    switch (sqlite3_column_type(select.get(), 1)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
          Log::Warn("PlayerPrefs: ignoring \"" + key + "\" in " + fileName_ + ": not a 32-bit integer");
          continue;
        }
        values_[key] = static_cast<std::int32_t>(number);
        break;
      }
      case SQLITE_TEXT:
        values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1)),
                                   static_cast<size_t>(sqlite3_column_bytes(select.get(), 1)));
        break;
      default:
        Log::Warn("PlayerPrefs: ignoring \"" + key + "\" in " + fileName_ + ": neither an integer nor text");
    }
  }
  if (code != SQLITE_DONE) return Fail("reading");
  return {OpenOutcome::Ok, {}};
}

// Sorts the last SQLite error: damage means the file goes aside; anything else (locked,
// read-only, disk full) leaves the file alone, since it may be fine next run.
PreferenceStore::OpenResult PreferenceStore::Fail(const char* doing) {
  // The low byte is the primary code: the extended code 267 becomes 11, SQLITE_CORRUPT. Without a
  // handle there is no error to ask for, so the code is set by hand.
  int code = db_ ? sqlite3_errcode(db_) & 0xff : SQLITE_CANTOPEN;
  std::string reason = std::string(doing) + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
  bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  return {damaged ? OpenOutcome::Damaged : OpenOutcome::Failed, reason};
}

void PreferenceStore::OpenInMemory() {
  Close();
  fileName_ = "(memory)";
  opened_ = true;
}

// Only an opened store is saved, so after a failed Open a partly loaded state is discarded, not
// written.
void PreferenceStore::Close() {
  if (opened_) Save();
  CloseDatabase();
  values_.clear();
  dirty_.clear();
  clearAll_ = false;
  opened_ = false;
}

// Statements go first, because sqlite3_close refuses to close a connection that still has some.
// The handle is closed after a failed open too, as SQLite usually creates one even then.
void PreferenceStore::CloseDatabase() {
  upsert_.reset();
  remove_.reset();
  removeAll_.reset();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool PreferenceStore::Prepare(const char* sql, Statement& out) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  out.reset(statement);
  return code == SQLITE_OK;
}

bool PreferenceStore::Exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs a statement that returns no rows and readies it for the next use. Clearing the bindings
// drops the pointers to strings that SQLite did not copy.
bool PreferenceStore::Step(sqlite3_stmt* statement) {
  int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code == SQLITE_DONE;
}

// Without a database it only forgets the change marks and reports success. On failure the marks
// stay, so the next call writes the same changes again.
bool PreferenceStore::Save() {
  if (!clearAll_ && dirty_.empty()) return true;
  if (db_) {
    // IMMEDIATE takes the write lock at once, so a file locked by another connection shows up
    // here, after the busy timeout, and not halfway through the writes.
    if (!Exec("BEGIN IMMEDIATE")) {
      Log::Error("PlayerPrefs: cannot write " + fileName_ + ": " + sqlite3_errmsg(db_));
      return false;
    }
    if (!WriteChanges() || !Exec("COMMIT")) {
      Log::Error("PlayerPrefs: writing " + fileName_ + " failed (" + sqlite3_errmsg(db_) +
                 "); nothing of this flush was kept, it is retried at the next one");
      Exec("ROLLBACK");
      return false;
    }
  }
  dirty_.clear();
  clearAll_ = false;
  return true;
}

bool PreferenceStore::WriteChanges() {
  // Goes first, so that keys set after DeleteAll() survive: DeleteAll() and then Set("a", 1)
  // empties the table and inserts "a".
  if (clearAll_ && !Step(removeAll_.get())) return false;
  for (const std::string& key : dirty_) {
    auto it = values_.find(key);
    // A changed key that is missing from `values_` was deleted.
    sqlite3_stmt* statement = it == values_.end() ? remove_.get() : upsert_.get();
    // SQLITE_STATIC makes no copy; the key and value stay untouched in their containers until Step
    // has run.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (it != values_.end()) {
      if (const auto* number = std::get_if<std::int32_t>(&it->second)) {
        sqlite3_bind_int(statement, 2, *number);
      } else {
        const auto& text = std::get<std::string>(it->second);
        sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    if (!Step(statement)) return false;
  }
  return true;
}

}  // namespace engine
