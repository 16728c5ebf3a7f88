// The operator console's JSON routes under /admin/api/: sign-in with the operator's name and
// password (checked against the salted hash in the settings, attempts rate-limited per address
// and per name), a session cookie with a CSRF token that every route but sign-in must echo in
// "X-CSRF-Token", the feedback conversations with the operator's answers, player look-up and
// deletion, the weekly leaderboard, and players active, new players and feedback per day. A
// player's view marks a synced balance that grew faster than play can pay (BalanceBound); the
// operator can take a player off the weekly ranking and put it back, each change written to the
// console's log with the operator's name and the time.
// Sessions are kept in the store (as hashes), so that any
// server on the database answers the operator; they expire when idle and at a fixed age.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/JsonRecord.h"
#include "server/Clock.h"
#include "server/Storage.h"
#include "server/WebAnswer.h"
#include "server/WeeklyRanking.h"

namespace server {

struct ConsoleRequest {
  std::string pathId;  // the path's id segment, when the route has one
  std::string body;
  std::string cookie;  // the "Cookie" header
  std::string csrf;    // the "X-CSRF-Token" header
  std::string remote;  // the caller's address, for the sign-in rate limit
  WebParams params;
};

struct OperatorSettings {
  std::string name;
  std::string passwordHash;
  int64_t sessionSeconds = 30 * 60;
  bool secureCookie = false;  // over HTTPS
};

class AdminConsole {
 public:
  static constexpr const char* kCookie = "pelmora_operator";
  // Sign-in attempts allowed per window (a success clears them) from one address, and for one
  // name from all addresses together: behind a proxy every operator shares its address, and a
  // guesser may have many.
  static constexpr int kMaxFailures = 5;
  static constexpr int kMaxNameFailures = 20;
  static constexpr int64_t kFailureWindowSeconds = 5 * 60;
  static constexpr int64_t kMaxSessionSeconds = 12 * 3600;
  static constexpr size_t kMinAnswer = 10;
  static constexpr size_t kMaxAnswer = 50;
  static constexpr int kActivityDays = 30;
  static constexpr int kLogLines = 200;

  AdminConsole(OperatorSettings settings, Storage& storage, WeeklyRanking& ranking, const Clock& clock);

  WebAnswer SignIn(const ConsoleRequest& request);         // POST /admin/api/signin
  WebAnswer SignOut(const ConsoleRequest& request);        // POST /admin/api/signout
  WebAnswer Session(const ConsoleRequest& request);        // GET /admin/api/session
  WebAnswer Conversations(const ConsoleRequest& request);  // GET /admin/api/conversations
  WebAnswer Thread(const ConsoleRequest& request);         // GET /admin/api/conversations/{id}
  WebAnswer Answer(const ConsoleRequest& request);         // POST /admin/api/conversations/{id}
  WebAnswer Players(const ConsoleRequest& request);        // GET /admin/api/players?q=
  WebAnswer Player(const ConsoleRequest& request);         // GET /admin/api/players/{id}
  WebAnswer DeletePlayer(const ConsoleRequest& request);   // DELETE /admin/api/players/{id}
  // POST /admin/api/players/{id}/ranking with {"ranked": false} (take off) or true (put back).
  WebAnswer SetRanked(const ConsoleRequest& request);
  WebAnswer Log(const ConsoleRequest& request);            // GET /admin/api/log
  WebAnswer Leaderboard(const ConsoleRequest& request);    // GET /admin/api/leaderboard
  WebAnswer Activity(const ConsoleRequest& request);       // GET /admin/api/activity

  // Characters (not bytes) of UTF-8 text, the measure of the answer's length rule.
  static size_t CharacterCount(const std::string& text);

 private:
  // Counts a sign-in attempt against `limit`; the refusal when it is used up or the store fails.
  std::optional<WebAnswer> CountSignIn(const AttemptLimit& limit, const std::string& caller, int64_t now,
                                       const char* where);
  // The refusal when the request carries no live session or not its CSRF token.
  std::optional<WebAnswer> Refuse(const ConsoleRequest& request);
  std::string SessionKey(const ConsoleRequest& request) const;
  // The player a route names, or the answer that refuses it (400 bad id, 404, store failure).
  std::variant<PlayerRecord, WebAnswer> FindPlayer(int64_t id);
  std::variant<PlayerRecord, WebAnswer> PathPlayer(const ConsoleRequest& request);
  // The player's row for the console, with its balance flag and ranking state; nullopt when the
  // store fails.
  std::optional<engine::json::Json> PlayerJson(const PlayerRecord& player);

  OperatorSettings settings_;
  Storage& storage_;
  WeeklyRanking& ranking_;
  const Clock& clock_;
  const AttemptLimit byAddress_{"signin-address", kMaxFailures, kFailureWindowSeconds};
  const AttemptLimit byName_{"signin-name", kMaxNameFailures, kFailureWindowSeconds};  // SHA-256 of the name
};

}  // namespace server
