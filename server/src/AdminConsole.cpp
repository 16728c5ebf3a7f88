// The operator console's routes.
#include "server/AdminConsole.h"

#include <openssl/crypto.h>

#include <algorithm>

#include "engine/JsonRecord.h"
#include "server/AddressKey.h"
#include "server/BalanceBound.h"
#include "server/OperatorPassword.h"
#include "server/RequestBody.h"
#include "server/TimeText.h"
#include "server/Token.h"

namespace server {
namespace {

using Json = engine::json::Json;

// Answers the operator console's requests with JSON. SignIn checks the name and password, stores a
// session under the hash of a fresh secret, and hands out the secret as a cookie and a CSRF token
// in the body. Every other route starts with Refuse, which looks that session up and ends the
// request unless cookie and token both hold. Past that gate a route checks its path id, query or
// body, calls storage or the ranking, and wraps the result with Ok. Failed reads become a 503,
// which keeps an outage apart from an empty list.
constexpr int kMaxListed = 500;
// Passed as the limit for name matches alone; an exact id hit is added on top, so a search can
// list 51 players.
constexpr int kMaxFound = 50;
constexpr size_t kMaxQueryBytes = 64;

// The body must be an object or null, since indexing any other JSON kind by key throws. The
// no-store header joins the caller's own, so the answers that set a cookie carry it too.
WebAnswer Ok(Json body, std::vector<std::pair<std::string, std::string>> headers = {}) {
  body["success"] = true;
  headers.emplace_back("Cache-Control", "no-store");
  return WebAnswer{200, "application/json", body.dump(), std::move(headers)};
}

WebAnswer StoreFailure() {
  return WebError(503, "the game server's database is unavailable; try again later");
}

// The lengths are compared first because CRYPTO_memcmp reads a.size() bytes from both buffers. It
// does not stop at the first difference, so its time does not show how much of a hash matched.
bool SameHash(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool SameSecret(const std::string& a, const std::string& b) {
  // Hashing first makes the comparison's time independent of where and whether they differ.
  return SameHash(HashToken(a), HashToken(b));
}

// Walks the parts between semicolons and returns the first match, or empty text. For "a=1; sid=x"
// and the name "sid", the second part is " sid=x", start is 1, the four characters compared are
// "sid=", and "x" is returned.
std::string CookieValue(const std::string& header, const std::string& name) {
  size_t at = 0;
  while (at < header.size()) {
    size_t end = header.find(';', at);
    if (end == std::string::npos) end = header.size();
    std::string part = header.substr(at, end - at);
    size_t start = part.find_first_not_of(' ');
    // Comparing the name together with its '=' keeps a cookie whose name merely begins with this
    // one from matching.
    if (start != std::string::npos && part.compare(start, name.size() + 1, name + "=") == 0)
      return part.substr(start + name.size() + 1);
    at = end + 1;
  }
  return "";
}

// A missing key and a value of another type both come back as empty text, where get<std::string>()
// on a number would throw.
std::string TextField(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Without the name typed into the message: anyone can type "Support" there, so the console
// names the sender by the stored account.
// A message's attached round goes out as the object it was stored as (checked when it came in).
Json MessageJson(const FeedbackRecord& message) {
  Json json{{"type", message.messagetype}, {"message", message.message}, {"at", FormatUtc(message.createdMicros)}};
  if (!message.round.empty())
    if (auto round = engine::json::Parse(message.round); round && round->is_object()) json["round"] = *round;
  return json;
}

}  // namespace

AdminConsole::AdminConsole(OperatorSettings settings, Storage& storage, WeeklyRanking& ranking, const Clock& clock)
    : settings_(std::move(settings)), storage_(storage), ranking_(ranking), clock_(clock) {}

// Counts UTF-8 characters by skipping bytes of the form 10xxxxxx: "né" is the bytes 6E C3 A9, of
// which A9 is skipped, giving 2. Answer relies on this to limit characters and not bytes.
size_t AdminConsole::CharacterCount(const std::string& text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // continuation bytes do not start a character
  }));
}

// Storage knows a session by the hash of its cookie secret, so the secret is hashed before a
// lookup. An absent or misshapen cookie gives an empty key, which Refuse takes as not signed in
// without asking storage.
std::string AdminConsole::SessionKey(const ConsoleRequest& request) const {
  std::string secret = CookieValue(request.cookie, kCookie);
  return LooksLikeToken(secret) ? HashToken(secret) : std::string();
}

// Returns nothing when the request may go on, otherwise the answer to send. The last-use time
// moves after the age and CSRF checks have passed, so a request with a wrong token does not keep a
// session alive.
std::optional<WebAnswer> AdminConsole::Refuse(const ConsoleRequest& request) {
  std::string key = SessionKey(request);
  bool failed = false;
  auto session = key.empty() ? std::nullopt : storage_.FindOperatorSession(key, &failed);
  if (failed) return StoreFailure();
  if (!session) return WebError(401, "sign in to the operator console first");
  int64_t now = clock_.NowSeconds();
  // Two limits apply: idle time since the last use, and total age since sign-in, which use cannot
  // extend. With sessionSeconds at 1800, a session last used at second 1000 still passes at 2800
  // and ends at 2801.
  if (now - session->lastUseSeconds > settings_.sessionSeconds || now - session->createdSeconds > kMaxSessionSeconds) {
    storage_.RemoveOperatorSession(key);
    return WebError(401, "the operator session has expired; sign in again");
  }
  if (request.csrf.empty() || !SameHash(HashToken(request.csrf), session->csrfHash))
    return WebError(403, "the request lacks the session's CSRF token");
  // Once a second at most: the console's list refreshes itself every few seconds.
  if (now > session->lastUseSeconds && !storage_.TouchOperatorSession(key, now)) return StoreFailure();
  return std::nullopt;
}

// The cookie secret and the CSRF token are two separate tokens: the browser sends the first by
// itself, while the page has to add the second, which it learns from this answer's body.
WebAnswer AdminConsole::SignIn(const ConsoleRequest& request) {
  auto body = engine::json::Parse(request.body);
  if (!body || !body->is_object()) return WebError(400, "the body should be {\"name\":...,\"password\":...}");
  std::string name = TextField(*body, "name");
  std::string password = TextField(*body, "password");
  int64_t now = clock_.NowSeconds();
  std::string address = AddressKey(request.remote);
  // Hashing keeps whatever was typed as the name, perhaps a password in the wrong field, out of
  // the attempt counters.
  std::string nameKey = HashToken(name);
  // The attempt counts before the slow check, so guesses sent at once cannot all get through.
  if (auto refusal = CountSignIn(byAddress_, address, now, "from this address")) return *refusal;
  // An attempt refused here has already counted against the address, and neither counter is
  // cleared until both credentials have passed.
  if (auto refusal = CountSignIn(byName_, nameKey, now, "with this name")) return *refusal;
  // Both checks always run, so the answer's time does not tell a wrong name from a wrong password.
  bool nameOk = SameSecret(name, settings_.name);
  bool passwordOk = CheckOperatorPassword(password, settings_.passwordHash);
  if (!nameOk || !passwordOk) return WebError(401, "the operator name or password is wrong");
  auto secret = MintToken();
  auto csrf = MintToken();
  if (!secret || !csrf) return WebError(503, "the server could not make a session; try again");
  storage_.ForgetAttempts(byAddress_, address);
  storage_.ForgetAttempts(byName_, nameKey);
  // The two cut-offs mirror the idle and total-age limits in Refuse. This is tidying: Refuse tests
  // both limits itself, so the result is not needed here.
  storage_.RemoveOperatorSessions(now - settings_.sessionSeconds, now - kMaxSessionSeconds);
  // Storage gets the hashes; the plain secret and token go to the browser alone. Storing comes
  // before the answer is built, so a failed write sends no cookie.
  if (!storage_.AddOperatorSession(HashToken(*secret), HashToken(*csrf), now)) return StoreFailure();
  // HttpOnly keeps the secret from page scripts, SameSite=Strict keeps it off requests started by
  // other sites, and the path limits it to the console's routes.
  std::string cookie = std::string(kCookie) + "=" + *secret +
                       "; Path=/admin; HttpOnly; SameSite=Strict; Max-Age=" + std::to_string(settings_.sessionSeconds) +
                       (settings_.secureCookie ? "; Secure" : "");
  return Ok(Json{{"name", settings_.name}, {"csrf", *csrf}}, {{"Set-Cookie", cookie}});
}

// Returns nothing when the attempt may go on. A count that fails in storage refuses the sign-in
// with a 503, so guessing does not become unlimited while the database is down.
std::optional<WebAnswer> AdminConsole::CountSignIn(const AttemptLimit& limit, const std::string& caller, int64_t now,
                                                   const char* where) {
  switch (storage_.CountAttempt(limit, caller, now)) {
    case AttemptOutcome::Counted:
      return std::nullopt;
    case AttemptOutcome::Refused:
      return WebError(429, std::string("too many failed sign-ins ") + where + "; wait a few minutes");
    case AttemptOutcome::Failed:
      break;
  }
  return StoreFailure();
}

WebAnswer AdminConsole::SignOut(const ConsoleRequest& request) {
  if (auto refusal = Refuse(request)) return *refusal;
  // The stored session goes first. If that fails, the cookie is left in place and the operator can
  // sign out again.
  if (!storage_.RemoveOperatorSession(SessionKey(request))) return StoreFailure();
  // A browser replaces a cookie when its name and path match, so the path has to equal the one in
  // SignIn. Max-Age=0 makes the browser drop it at once.
  std::string cookie = std::string(kCookie) + "=; Path=/admin; HttpOnly; SameSite=Strict; Max-Age=0" +
                       (settings_.secureCookie ? "; Secure" : "");
  return Ok(Json::object(), {{"Set-Cookie", cookie}});
}

// Passing Refuse is the whole check. It also moves the last-use time, so calling this route puts
// off the idle limit.
WebAnswer AdminConsole::Session(const ConsoleRequest& request) {
  if (auto refusal = Refuse(request)) return *refusal;
  return Ok(Json{{"name", settings_.name}});
}

WebAnswer AdminConsole::Conversations(const ConsoleRequest& request) {
  if (auto refusal = Refuse(request)) return *refusal;
  auto list = storage_.Conversations(kMaxListed);
  if (!list) return StoreFailure();
  // Unanswered first, the longest waiting at the top; then the rest, the latest first.
  std::stable_sort(list->begin(), list->end(), [](const ConversationSummary& a, const ConversationSummary& b) {
    // Type "1" as the last message means the player is waiting. Players waiting since 10:00 and
    // 11:00 and threads answered at 09:00 and 12:00 come out as 10:00, 11:00, 12:00, 09:00.
    bool waitingA = a.last.messagetype == "1", waitingB = b.last.messagetype == "1";
    if (waitingA != waitingB) return waitingA;
    return waitingA ? a.last.createdMicros < b.last.createdMicros : a.last.createdMicros > b.last.createdMicros;
  });
  // Read once so that all ages are measured from one moment. The floor of 0 below covers a message
  // stamped later than this reading.
  int64_t now = clock_.NowMicros();
  Json items = Json::array();
  for (const auto& entry : *list) {
    items.push_back(Json{{"playerId", entry.playerId},
                         {"username", entry.username},
                         {"unanswered", entry.last.messagetype == "1"},
                         {"last", MessageJson(entry.last)},
                         {"ageSeconds", std::max<int64_t>(0, (now - entry.last.createdMicros) / kMicrosPerSecond)}});
  }
  return Ok(Json{{"conversations", items}});
}

WebAnswer AdminConsole::Thread(const ConsoleRequest& request) {
  if (auto refusal = Refuse(request)) return *refusal;
  auto found = PathPlayer(request);
  // The variant holds either the player or a finished refusal. Once get_if has ruled out the
  // refusal, the std::get below cannot throw.
  if (auto* refusal = std::get_if<WebAnswer>(&found)) return *refusal;
  const auto& player = std::get<PlayerRecord>(found);
  auto messages = storage_.Conversation(player.id);
  if (!messages) return StoreFailure();
  Json list = Json::array();
  for (const auto& message : *messages) list.push_back(MessageJson(message));
  return Ok(Json{{"player", {{"id", player.id}, {"username", player.username}}}, {"messages", list}});
}

// Id, body and length are checked before the player is looked up, so a malformed answer costs no
// query beyond the session's.
WebAnswer AdminConsole::Answer(const ConsoleRequest& request) {
  if (auto refusal = Refuse(request)) return *refusal;
  auto id = ParseId(request.pathId, 1, INT64_MAX);
  if (!id) return WebError(400, "the path should end in a player's server id");
  auto body = engine::json::Parse(request.body);
  if (!body || !body->is_object()) return WebError(400, "the body should be {\"message\":\"...\"}");
  std::string message = TextField(*body, "message");
  size_t length = CharacterCount(message);
  // The numbers in the text are written out by hand; change them together with kMinAnswer and
  // kMaxAnswer.
  if (length < kMinAnswer || length > kMaxAnswer) return WebError(400, "an answer is 10 to 50 characters long");
  auto found = FindPlayer(*id);
  if (auto* refusal = std::get_if<WebAnswer>(&found)) return *refusal;
  if (!storage_.AddOperatorMessage(*id, message, clock_.NowMicros())) return StoreFailure();
  return Ok(Json{{"message", "answer stored"}});
}

std::variant<PlayerRecord, WebAnswer> AdminConsole::FindPlayer(int64_t id) {
  bool failed = false;
  auto player = storage_.FindPlayer(id, &failed);
  // Tested before the empty result, because a failed lookup answered as 404 would tell the
  // operator that an existing player is gone.
  if (failed) return StoreFailure();
  if (!player) return WebError(404, "no player has this server id");
  return *player;
}

// The lower bound of 1 turns zero and negative ids into a 400 before storage is asked.
std::variant<PlayerRecord, WebAnswer> AdminConsole::PathPlayer(const ConsoleRequest& request) {
  auto id = ParseId(request.pathId, 1, INT64_MAX);
  if (!id) return WebError(400, "the path should end in a player's server id");
  return FindPlayer(*id);
}

// Joins the record passed in with the player's rank and storage's oversight for the current week.
// When either cannot be had it returns nothing, and the callers answer 503 for the whole request.
std::optional<Json> AdminConsole::PlayerJson(const PlayerRecord& player) {
  auto rank = ranking_.RankOf(player.id);
  auto oversight = storage_.Oversight(player.id, ranking_.Week());
  if (!rank || !oversight) return std::nullopt;
  // With exceptions turned off, the parser returns a discarded value for broken text. That and an
  // empty row both go out as null, so one bad row does not fail the list.
  Json row = player.publicRow.empty() ? Json(nullptr) : Json::parse(player.publicRow, nullptr, false);
  const BalanceFlag& flag = oversight->flag;
  // A time of 0 stands for no flag. The bound is worked out again from the flag's rounds: for 3
  // rounds it is four times the largest round pay, and it is 0 once the product could overflow.
  Json flagJson = flag.atMicros == 0 ? Json(nullptr)
                                     : Json{{"at", FormatUtc(flag.atMicros)},
                                            {"growth", flag.growth},
                                            {"rounds", flag.rounds},
                                            {"bound", GrowthBound(flag.rounds)}};
  return Json{{"id", player.id},
              {"username", player.username},
              {"account", player.account},
              {"balance", player.balance},
              {"tournamentStack", oversight->tournamentStack ? Json(*oversight->tournamentStack) : Json(nullptr)},
              {"lastSync", player.lastSyncMicros > 0 ? FormatUtc(player.lastSyncMicros) : ""},
              {"rank", *rank},
              {"ranked", oversight->ranked},
              {"balanceFlag", flagJson},
              {"row", row.is_discarded() ? Json(nullptr) : row}};
}

WebAnswer AdminConsole::Players(const ConsoleRequest& request) {
  if (auto refusal = Refuse(request)) return *refusal;
  auto query = request.params.find("q");
  std::string text = query == request.params.end() ? "" : query->second;
  if (text.empty() || text.size() > kMaxQueryBytes)
    return WebError(400, "search with ?q= and a server id or 1 to 64 bytes of a name");
  std::vector<PlayerRecord> found;
  // Text that reads as an id is still searched as a name afterwards, since a name can consist of
  // digits. The id hit comes first in the list.
  if (auto id = ParseId(text, 1, INT64_MAX)) {
    bool failed = false;
    auto player = storage_.FindPlayer(*id, &failed);
    if (failed) return StoreFailure();
    if (player) found.push_back(*player);
  }
  auto byName = storage_.FindPlayersByName(text, kMaxFound);
  if (!byName) return StoreFailure();
  for (auto& player : *byName) {
    // An id hit, if there is one, sits at the front, so comparing with the front is enough to keep
    // that player from being listed twice.
    if (found.empty() || player.id != found.front().id) found.push_back(std::move(player));
  }
  Json list = Json::array();
  for (const auto& player : found) {
    auto json = PlayerJson(player);
    if (!json) return StoreFailure();
    list.push_back(std::move(*json));
  }
  return Ok(Json{{"players", list}});
}

WebAnswer AdminConsole::Player(const ConsoleRequest& request) {
  if (auto refusal = Refuse(request)) return *refusal;
  auto found = PathPlayer(request);
  if (auto* refusal = std::get_if<WebAnswer>(&found)) return *refusal;
  auto json = PlayerJson(std::get<PlayerRecord>(found));
  if (!json) return StoreFailure();
  return Ok(Json{{"player", *json}});
}

WebAnswer AdminConsole::SetRanked(const ConsoleRequest& request) {
  if (auto refusal = Refuse(request)) return *refusal;
  auto body = engine::json::Parse(request.body);
  // The key is looked for before it is indexed, because indexing a missing key would insert a
  // null. The pointer leads into body, so body has to outlive it.
  const Json* ranked = body && body->is_object() && body->contains("ranked") ? &(*body)["ranked"] : nullptr;
  // A real boolean is required: 0 or "false" gets a 400 and is not converted.
  if (!ranked || !ranked->is_boolean())
    return WebError(400,
                    "the body should be {\"ranked\": false} to take the player off the ranking, true to put it back");
  auto found = PathPlayer(request);
  if (auto* refusal = std::get_if<WebAnswer>(&found)) return *refusal;
  int64_t id = std::get<PlayerRecord>(found).id;
  bool rankedNow = ranked->get<bool>();
  // Storage comes first: a failed write returns here, so the ranking is not told of a change that
  // was never stored.
  if (!storage_.SetRanked(id, rankedNow, settings_.name, clock_.NowMicros())) return StoreFailure();
  ranking_.RankingChanged(id, rankedNow);
  return Ok(
      Json{{"ranked", rankedNow},
           {"message", rankedNow ? "player put back on the weekly ranking" : "player taken off the weekly ranking"}});
}

WebAnswer AdminConsole::Log(const ConsoleRequest& request) {
  if (auto refusal = Refuse(request)) return *refusal;
  auto entries = storage_.ConsoleLog(kLogLines);
  if (!entries) return StoreFailure();
  Json list = Json::array();
  for (const auto& entry : *entries)
    list.push_back(Json{{"at", FormatUtc(entry.atMicros)},
                        {"operator", entry.operatorName},
                        {"action", entry.action},
                        {"playerId", entry.playerId}});
  return Ok(Json{{"log", list}});
}

WebAnswer AdminConsole::DeletePlayer(const ConsoleRequest& request) {
  if (auto refusal = Refuse(request)) return *refusal;
  auto found = PathPlayer(request);
  if (auto* refusal = std::get_if<WebAnswer>(&found)) return *refusal;
  int64_t id = std::get<PlayerRecord>(found).id;
  // As in SetRanked, the ranking hears of the change after storage has accepted it.
  if (!storage_.DeletePlayer(id)) return StoreFailure();
  ranking_.Removed(id);
  return Ok(Json{{"message", "player deleted"}});
}

WebAnswer AdminConsole::Leaderboard(const ConsoleRequest& request) {
  if (auto refusal = Refuse(request)) return *refusal;
  auto top = ranking_.Top();
  if (!top) return StoreFailure();
  // The ranking's text holds rows joined by commas without brackets. Adding them makes an array,
  // which is [] when the text is empty.
  return Ok(Json{{"week", FormatUtc(ranking_.Week())}, {"rows", Json::parse("[" + **top + "]")}});
}

WebAnswer AdminConsole::Activity(const ConsoleRequest& request) {
  if (auto refusal = Refuse(request)) return *refusal;
  auto days = storage_.Activity(clock_.NowMicros(), kActivityDays);
  if (!days) return StoreFailure();
  Json list = Json::array();
  // The day is a count of days, so multiplying by kMicrosPerDay gives its midnight. The first ten
  // characters of the formatted time are the date without the hour.
  for (const auto& day : *days)
    list.push_back(Json{{"day", FormatUtc(day.day * kMicrosPerDay).substr(0, 10)},
                        {"active", day.active},
                        {"newPlayers", day.newPlayers},
                        {"feedback", day.feedback}});
  return Ok(Json{{"days", list}});
}

}  // namespace server
