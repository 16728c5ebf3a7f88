// The operator_sessions table.
#include "server/SqlOperatorSessions.h"

#include "server/SqlRows.h"

namespace server {

// Keeps one row per operator session, found by its session hash, with times in seconds. Add starts
// last_use at the creation time, Touch moves it forward, and RemoveExpired deletes by either time.
// Find does not judge age, so a row past its time is still returned until it is removed.
bool SqlOperatorSessions::Add(const std::string& key, const std::string& csrfHash, int64_t nowSeconds) {
  auto db = pool_.Borrow();
  return db && LoggedResult(db->Run("INSERT INTO operator_sessions (session_hash, csrf_hash, created_at, last_use)"
                                    " VALUES ($1, $2, $3, $3)",
                                    {key, csrfHash, nowSeconds}));
}

// An empty result has two meanings: with failed false there is no such session, with failed true
// the store could not answer. The pointer is written at once, so it must not be null.
std::optional<OperatorSessionRecord> SqlOperatorSessions::Find(const std::string& key, bool* failed) {
  *failed = false;
  auto db = pool_.Borrow();
  if (!db) return *failed = true, std::nullopt;
  auto found = db->Run("SELECT csrf_hash, created_at, last_use FROM operator_sessions WHERE session_hash = $1", {key});
  if (!LoggedResult(found)) return *failed = true, std::nullopt;
  if (found.rows.empty()) return std::nullopt;
  const auto& row = found.rows[0];
  return OperatorSessionRecord{row[0], ToInt(row[1]), ToInt(row[2])};
}

bool SqlOperatorSessions::Touch(const std::string& key, int64_t nowSeconds) {
  auto db = pool_.Borrow();
  // Never back in time: another server may have recorded a later use meanwhile.
  return db &&
         LoggedResult(db->Run("UPDATE operator_sessions SET last_use = $2 WHERE session_hash = $1 AND last_use < $2",
                              {key, nowSeconds}));
}

bool SqlOperatorSessions::Remove(const std::string& key) {
  auto db = pool_.Borrow();
  return db && LoggedResult(db->Run("DELETE FROM operator_sessions WHERE session_hash = $1", {key}));
}

// Either bound is enough, so a session in constant use still ends by its age. Both are strict:
// with idleBefore 1000, a last_use of 999 goes and 1000 stays.
bool SqlOperatorSessions::RemoveExpired(int64_t idleBefore, int64_t createdBefore) {
  auto db = pool_.Borrow();
  return db && LoggedResult(db->Run("DELETE FROM operator_sessions WHERE last_use < $1 OR created_at < $2",
                                    {idleBefore, createdBefore}));
}

}  // namespace server
