// The round history's SQLite file: one table of (id, line), the id the round's number, with the
// balance before and after each round in columns of their own, so the statistics' balance line is
// one query of two numbers a round instead of every line parsed.
#include "core/RoundHistory.h"

#include <sqlite3.h>

#include "core/DateTimeText.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace core {
namespace {

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS rounds (id INTEGER PRIMARY KEY, line TEXT NOT NULL,"
    " balanceBefore INTEGER NOT NULL DEFAULT 0, balanceAfter INTEGER NOT NULL DEFAULT 0);";

// A file written before the balance columns: they are added and filled from the lines once, in
// one transaction, so a failure leaves the file as it was.
constexpr const char* kAddBalances =
    "BEGIN;"
    "ALTER TABLE rounds ADD COLUMN balanceBefore INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE rounds ADD COLUMN balanceAfter INTEGER NOT NULL DEFAULT 0;"
    "UPDATE rounds SET balanceBefore = coalesce(json_extract(line, '$.balanceBefore'), 0),"
    " balanceAfter = coalesce(json_extract(line, '$.balanceAfter'), 0);"
    "COMMIT;";

}  // namespace

struct RoundHistory::Database {
  sqlite3* handle = nullptr;
  Statement insert;
  Statement trim;
  Statement page;
  ~Database() {
    insert.reset();
    trim.reset();
    page.reset();
    sqlite3_close(handle);
  }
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

RoundHistory::RoundHistory() { OpenInMemory(); }
RoundHistory::~RoundHistory() = default;

bool RoundHistory::Prepare() {
  if (sqlite3_exec(db_->handle, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  if (!db_->Compile("SELECT balanceAfter FROM rounds LIMIT 0") &&
      sqlite3_exec(db_->handle, kAddBalances, nullptr, nullptr, nullptr) != SQLITE_OK)
    return false;
  db_->insert = db_->Compile("INSERT INTO rounds (id, line, balanceBefore, balanceAfter) VALUES (?, ?, ?, ?)");
  db_->trim = db_->Compile("DELETE FROM rounds WHERE id <= ?");
  db_->page = db_->Compile("SELECT line FROM rounds WHERE id < ? ORDER BY id DESC LIMIT ?");
  Statement last = db_->Compile("SELECT coalesce(max(id), 0) FROM rounds");
  if (!db_->insert || !db_->trim || !db_->page || !last || sqlite3_step(last.get()) != SQLITE_ROW) return false;
  lastId_ = sqlite3_column_int64(last.get(), 0);
  return true;
}

bool RoundHistory::Open(const std::filesystem::path& file) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    db_ = std::make_unique<Database>();
    if (sqlite3_open(file.c_str(), &db_->handle) == SQLITE_OK && Prepare()) return true;
    const std::string reason = sqlite3_errmsg(db_->handle);
    db_.reset();
    std::error_code error;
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

std::int64_t RoundHistory::Add(rules::RoundRecord record) {
  record.id = lastId_ + 1;
  if (record.time.empty()) record.time = DateTimeText::Format(engine::Engine::Get().clock().Now());
  const std::string line = rules::RoundRecordLine(record);
  sqlite3_stmt* insert = db_->insert.get();
  sqlite3_bind_int64(insert, 1, record.id);
  sqlite3_bind_text(insert, 2, line.data(), static_cast<int>(line.size()), SQLITE_STATIC);
  sqlite3_bind_int64(insert, 3, record.balanceBefore);
  sqlite3_bind_int64(insert, 4, record.balanceAfter);
  const int code = sqlite3_step(insert);
  sqlite3_reset(insert);
  sqlite3_clear_bindings(insert);
  if (code != SQLITE_DONE) {
    engine::Log::Warn(std::string("A round could not be stored in the history: ") + sqlite3_errmsg(db_->handle));
    return 0;
  }
  lastId_ = record.id;
  if (record.id > kKept) {
    sqlite3_stmt* trim = db_->trim.get();
    sqlite3_bind_int64(trim, 1, record.id - kKept);
    sqlite3_step(trim);
    sqlite3_reset(trim);
  }
  return record.id;
}

std::vector<rules::RoundRecord> RoundHistory::Page(std::int64_t beforeId, int count) const {
  std::vector<rules::RoundRecord> rounds;
  sqlite3_stmt* page = db_->page.get();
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

void RoundHistory::ForEachLine(const std::function<void(const std::string& line)>& visit) const {
  Statement all = db_->Compile("SELECT line FROM rounds ORDER BY id");
  while (all && sqlite3_step(all.get()) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0));
    visit(text != nullptr ? text : "");
  }
}

void RoundHistory::ForEachBalance(const std::function<void(std::int64_t before, std::int64_t after)>& visit) const {
  Statement all = db_->Compile("SELECT balanceBefore, balanceAfter FROM rounds ORDER BY id");
  while (all && sqlite3_step(all.get()) == SQLITE_ROW)
    visit(sqlite3_column_int64(all.get(), 0), sqlite3_column_int64(all.get(), 1));
}

}  // namespace core
