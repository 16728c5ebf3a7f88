// The preference store behind engine::PlayerPrefs, held by the engine context: the values in
// memory, the SQLite file they are flushed to, and the keys changed since the last flush.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
 public:
  using Value = std::variant<std::int32_t, std::string>;

  PreferenceStore() = default;
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  // Closes the store, flushing what is pending.
  ~PreferenceStore();

  bool Open(const std::filesystem::path& file);
  void OpenInMemory();
  void Close();
  bool Save();

  // Before Open() the store still works, in memory, so a misordered start cannot crash.
  PreferenceStore& Ready();

  const Value* Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }

  void Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
      if (it->second == value) return;  // unchanged values cost nothing at the next flush
      it->second = std::move(value);
    } else {
      it = values_.emplace(std::string(key), std::move(value)).first;
    }
    dirty_.insert(it->first);
  }

  void Delete(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    dirty_.insert(it->first);
    values_.erase(it);
  }

  void DeleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
  }

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  // How an attempt to open a file ended: usable, damaged (move it aside) or unusable.
  enum class OpenOutcome { Ok, Damaged, Failed };
  struct OpenResult {
    OpenOutcome outcome;
    std::string reason;
  };

  OpenResult TryOpen(const std::filesystem::path& file);
  OpenResult Load();
  OpenResult Fail(const char* doing);
  bool Prepare(const char* sql, Statement& out);
  bool Exec(const char* sql);
  bool Step(sqlite3_stmt* statement);
  bool WriteChanges();
  void CloseDatabase();

  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;  // keys set or deleted since the last flush
  bool clearAll_ = false;                     // DeleteAll() since the last flush
  bool opened_ = false;
  sqlite3* db_ = nullptr;
  std::string fileName_;
  Statement upsert_, remove_, removeAll_;
};

}  // namespace engine
