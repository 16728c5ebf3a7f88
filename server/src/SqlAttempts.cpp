// The attempts table: one statement counts or refuses, and passed windows are swept now and then.
#include "server/SqlAttempts.h"

#include "server/SqlRows.h"

namespace server {
namespace {

// One statement counts the attempt or refuses it, so parallel attempts, also on other servers,
// never pass the limit between them. A row comes back only when the attempt was counted.
constexpr const char* kCountAttempt =
    "INSERT INTO attempts (kind, caller, tries, expires_at) VALUES ($1, $2, 1, $3)"
    " ON CONFLICT (kind, caller) DO UPDATE SET"
    " tries = CASE WHEN attempts.expires_at <= $4 THEN 1 ELSE attempts.tries + 1 END,"
    " expires_at = CASE WHEN attempts.expires_at <= $4 THEN excluded.expires_at ELSE attempts.expires_at END"
    " WHERE attempts.expires_at <= $4 OR attempts.tries < $5"
    " RETURNING tries";
constexpr int64_t kSweepSeconds = 60;

}  // namespace

AttemptOutcome SqlAttempts::CountAttempt(const AttemptLimit& limit, const std::string& caller, int64_t nowSeconds,
                                         int64_t* retryAt) {
  auto db = pool_.Borrow();
  if (!db) return AttemptOutcome::Failed;
  // Passed windows are swept now and then, so callers who never come back leave no rows.
  int64_t sweepAt = nextSweep_.load();
  if (nowSeconds >= sweepAt && nextSweep_.compare_exchange_strong(sweepAt, nowSeconds + kSweepSeconds))
    LoggedResult(db->Run("DELETE FROM attempts WHERE expires_at <= $1", {nowSeconds}));
  auto counted = db->Run(kCountAttempt, {limit.kind, caller, nowSeconds + limit.windowSeconds, nowSeconds,
                                         static_cast<int64_t>(limit.limit)});
  if (!LoggedResult(counted)) return AttemptOutcome::Failed;
  if (!counted.rows.empty()) return AttemptOutcome::Counted;
  if (retryAt) {
    auto window = db->Run("SELECT expires_at FROM attempts WHERE kind = $1 AND caller = $2", {limit.kind, caller});
    // A window that ended meanwhile lets the caller try again at once.
    *retryAt = LoggedResult(window) && !window.rows.empty() ? ToInt(window.rows[0][0]) : nowSeconds;
  }
  return AttemptOutcome::Refused;
}

bool SqlAttempts::ForgetAttempts(const AttemptLimit& limit, const std::string& caller) {
  auto db = pool_.Borrow();
  return db && LoggedResult(db->Run("DELETE FROM attempts WHERE kind = $1 AND caller = $2", {limit.kind, caller}));
}

}  // namespace server
