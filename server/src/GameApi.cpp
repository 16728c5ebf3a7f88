// Route handlers: validate, authenticate, change the store, answer.
#include "server/GameApi.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "records/DashboardHeader.h"
#include "records/FeedbackHeader.h"
#include "records/OtherPlayerHeader.h"
#include "records/ReceivedGiftsHeader.h"
#include "records/UserRegistrationHeader.h"
#include "server/AddressKey.h"
#include "server/PlayerView.h"
#include "server/Replies.h"
#include "server/RequestBody.h"
#include "server/SessionCheck.h"
#include "server/TimeText.h"
#include "server/Token.h"

namespace server {
namespace {

// Answers the game's calls by turning an ApiRequest into an ApiAnswer, a status with a JSON
// record. A handler leaves at the first check that fails, and the token is settled before a
// player's data is changed. Storage holds the lasting state; the ranking is told of a change after
// Storage has accepted it, so a failed write leaves the leaderboard as it was. Sync is the
// exception in form: it answers through a callback, because its write finishes later and may have
// to be made a second time.
constexpr int64_t kMaxId = std::numeric_limits<int64_t>::max();
// Gift ids are answered as int32_t, so ids taken from a path or a "before" cursor are held to that
// range too.
constexpr int64_t kMaxGiftId = std::numeric_limits<int32_t>::max();
constexpr size_t kMaxDeviceBytes = 64;

template <class R>
ApiAnswer Answer(int status, const R& record) {
  return ApiAnswer{status, engine::json::Write(record)};
}

ApiAnswer Error(int status, std::string message) { return Answer(status, Reply{false, std::move(message)}); }
ApiAnswer Ok(std::string message) { return Answer(200, Reply{true, std::move(message)}); }
ApiAnswer StoreFailure() { return Error(503, "the game server's database is unavailable; try again later"); }
ApiAnswer BadPlayerId() { return Error(400, "the path should end in a player's server id"); }

// Compares against ASCII ranges rather than calling isalnum, so the locale has no say. 64 bytes
// pass, 65 and the empty string do not. Sync spells this rule out in its error text, so the two
// have to change together.
bool DeviceIdOk(std::string_view device) {
  if (device.empty() || device.size() > kMaxDeviceBytes) return false;
  for (char c : device) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
              c == '.';
    if (!ok) return false;
  }
  return true;
}

// The prefix must match exactly, case and single space included: "bearer abc" and "Basic abc" both
// give an empty view. The result points into the header's own characters, so the header has to
// outlive it.
std::string_view BearerToken(std::string_view header) {
  constexpr std::string_view kPrefix = "Bearer ";
  if (header.substr(0, kPrefix.size()) != kPrefix) return {};
  return header.substr(kPrefix.size());
}

// Writes a header record with an empty list, then splices the rows (already JSON, joined by
// commas) in, so a leaderboard read parses no stored profile.
std::string SpliceRows(const std::string& written, const std::string& rows) {
  constexpr std::string_view kEmpty = "\"payload\":[]";
  // Points at the closing bracket, so the rows land inside the list: in {"payload":[]} the match
  // starts at 1, and 1 + 12 - 1 = 12 is the index of "]". It depends on the writer putting no
  // spaces into that text and on the record's list being empty.
  size_t at = written.find(kEmpty) + kEmpty.size() - 1;
  std::string out;
  out.reserve(written.size() + rows.size());
  out.append(written, 0, at).append(rows).append(written, at);
  return out;
}

}  // namespace

GameApi::GameApi(Storage& storage, const Clock& clock, std::optional<IdTokenVerifier> verifier, std::string version,
                 const ApiLimits& limits)
    : storage_(storage),
      clock_(clock),
      verifier_(std::move(verifier)),
      version_(std::move(version)),
      ranking_(storage, clock, kLeaderboardRows),
      writeProbe_(storage, clock),
      registrations_{"register", limits.registrationsPerHour, kHourSeconds},
      feedbackPerMinute_{"feedback-minute", limits.feedbackPerMinute, kMinuteSeconds},
      feedbackPerHour_{"feedback-hour", limits.feedbackPerHour, kHourSeconds},
      giftsPerHour_{"gift-hour", limits.giftsPerHour, kHourSeconds},
      giftsPerReceiver_{"gift-receiver", limits.giftsPerReceiver, kHourSeconds} {}

// Either playerId is set, or refusal holds the answer to send; callers must test playerId before
// they use it. A store that could not be asked gives 503 and not 401, so that a client does not
// throw away a good token and register again during an outage.
GameApi::Caller GameApi::Authenticate(const ApiRequest& request, TokenAge age) {
  if (request.authorization.empty())
    return {std::nullopt, "", Error(401, "this call needs the player's token in \"Authorization: Bearer TOKEN\"")};
  std::string_view token = BearerToken(request.authorization);
  // The token's shape is checked before it is hashed and looked up, which spares the store a query
  // for plain garbage.
  if (!LooksLikeToken(token)) return {std::nullopt, "", Error(401, "the Authorization header holds no valid token")};
  bool failed = false;
  auto holder = storage_.PlayerForToken(HashToken(token), &failed, age);
  if (failed) return {std::nullopt, "", StoreFailure()};
  if (!holder) return {std::nullopt, "", Error(401, "the token is not valid; register again")};
  return {holder->playerId, holder->account, {}};
}

// Adds to Authenticate the rule that the token's player is the one named in the path. A refusal
// from Authenticate passes through unchanged, so 401 means no valid token and 403 a valid token of
// someone else.
GameApi::Caller GameApi::AuthenticateAs(const ApiRequest& request, int64_t playerId, TokenAge age) {
  Caller caller = Authenticate(request, age);
  if (caller.playerId && *caller.playerId != playerId)
    return {std::nullopt, "", Error(403, "the token belongs to another player")};
  return caller;
}

// Sets failure when there is no player to return, and leaves it alone otherwise. Callers send
// failure as it stands, which keeps a database error (503) apart from an unknown id (404).
std::optional<PlayerRecord> GameApi::Load(int64_t playerId, ApiAnswer& failure) {
  bool failed = false;
  auto player = storage_.FindPlayer(playerId, &failed);
  if (failed) failure = StoreFailure();
  else if (!player) failure = Error(404, "no player has this server id");
  return player;
}

// Asking is itself an attempt: a call that returns nullopt has been counted, so a handler should
// ask once per limit and only after its cheaper checks. When the count cannot be made the request
// is refused with 503 rather than let through unlimited.
std::optional<ApiAnswer> GameApi::Limit(const AttemptLimit& limit, const std::string& caller, const std::string& what) {
  int64_t now = clock_.NowSeconds();
  int64_t retryAt = now;
  switch (storage_.CountAttempt(limit, caller, now, &retryAt)) {
    case AttemptOutcome::Counted:
      return std::nullopt;
    case AttemptOutcome::Refused:
      break;
    case AttemptOutcome::Failed:
      return StoreFailure();
  }
  // At least one second, so that a retryAt equal to now does not tell the client to try again in 0
  // s. With now = 1000 and retryAt = 1030 the wait is 30, given in the text, in the record and in
  // the ApiAnswer itself.
  int64_t wait = std::max<int64_t>(1, retryAt - now);
  // The wording knows two windows; a limit over any length other than kMinuteSeconds is described
  // as per hour.
  LimitReply reply{false, what + ": at most " + std::to_string(limit.limit) + " per " +
                              (limit.windowSeconds == kMinuteSeconds ? "minute" : "hour") + "; try again in " +
                              std::to_string(wait) + " s",
                   wait};
  return ApiAnswer{429, engine::json::Write(reply), wait};
}

// The body is validated before the limit is asked, so a malformed registration does not use up one
// of the address's attempts.
ApiAnswer GameApi::Register(const ApiRequest& request) {
  std::string error;
  auto registration = ReadRegistration(request.body, &error);
  if (!registration) return Error(400, error);
  if (auto refused = Limit(registrations_, AddressKey(request.remote), "too many new players from this address"))
    return *refused;
  // The store receives just the token's hash. The plain token exists in this one answer, so a
  // client that loses it cannot be told it again.
  auto token = MintToken();
  if (!token) return Error(503, "the server could not make a token; try again");
  std::string username = registration->username.empty() ? "Guest" : registration->username;
  // A missing or odd device id does not stop a registration; it is stored as empty. Sync is
  // stricter, because there the sequence number is kept per device.
  std::string device = DeviceIdOk(request.device) ? request.device : "";
  auto id = storage_.CreatePlayer(username, HashToken(*token), device, clock_.NowMicros());
  if (!id) return StoreFailure();
  online::UserRegistrationHeader answer;
  answer.message = "registered";
  answer.payload.id = *id;
  answer.payload.username = username;
  answer.payload.token = *token;
  answer.success = true;
  return Answer(200, answer);
}

// Every way out must either call answered or hand it on to StoreSync, or the client would wait
// without a reply. After StoreSync has been called the outcome arrives in Synced.
void GameApi::Sync(const ApiRequest& request, Answered answered) {
  auto playerId = ParseId(request.pathId, 1, kMaxId);
  if (!playerId) return answered(BadPlayerId());
  // The sync writer only queues its changes to the ranking; the loops have time to spare.
  ranking_.ApplyQueued();
  // The write checks the player and its account, so a token remembered long ago will do.
  Caller caller = AuthenticateAs(request, *playerId, TokenAge::Any);
  if (!caller.playerId) return answered(caller.refusal);
  if (!DeviceIdOk(request.device))
    return answered(Error(400, "a sync needs \"X-Device\": 1 to 64 letters, digits, '-', '_' or '.'"));
  auto sequence = ParseId(request.syncSeq, 0, kMaxId);
  if (!sequence)
    return answered(Error(400, "a sync needs \"X-Sync-Seq\": a whole number that grows with every sync"));
  std::string error;
  auto session = ReadSession(request.body, &error);
  if (!session) return answered(Error(400, error));
  // The session carries its balance as text. The number parsed here, 0 up to the int64_t maximum,
  // is what the ranking later receives, while the session JSON keeps the text.
  auto balance = ParseId(session->balance, 0, kMaxId);
  if (!balance) return answered(Error(400, kBalanceRule));
  // Other clients read these fields back, so they hold only what a game writes there.
  if (auto problem = SessionFieldProblem(*session)) return answered(Error(400, *problem));
  // The account link comes only from a verified sign-in, never from what a sync claims.
  session->userid.clear();

  // Shared ownership keeps the session and the write alive after this handler returns, until the
  // store reports back. The session is moved in here, so the lines below read it through sync.
  auto sync = std::make_shared<PendingSync>();
  sync->session = std::move(*session);
  SyncWrite& write = sync->write;
  write.playerId = *playerId;
  write.device = request.device;
  write.sequence = *sequence;
  write.username = sync->session.username;
  write.balance = *balance;
  // Written after userid was cleared, so the stored profile never carries the account a client
  // claimed; the account known from the token goes along separately.
  write.session = engine::json::Write(sync->session);
  write.account = caller.account;
  StoreSync(std::move(sync), std::move(answered));
}

// Runs once for the first try and once more after an account change. The public row and the times
// are made anew on each run, since the row contains the account.
void GameApi::StoreSync(std::shared_ptr<PendingSync> sync, Answered answered) {
  SyncWrite& write = sync->write;
  write.publicRow = engine::json::Write(PublicRow(sync->session, write.playerId, write.account));
  write.nowMicros = clock_.NowMicros();
  // Derived from the same instant as nowMicros, so a sync at the turn of a week cannot carry a
  // time from one week and the start of another.
  write.week = WeekStart(write.nowMicros);
  // The store consumes its argument, but Synced still needs the player, balance and week from
  // sync, and a retry sends the write again. Hence the store gets a copy.
  SyncWrite copy = write;
  storage_.ApplySync(std::move(copy), [this, sync = std::move(sync), answered = std::move(answered)](
                                          SyncOutcome outcome) mutable { Synced(std::move(sync), outcome, answered); });
}

// Ends the sync with one answer, or starts the single retry, in which case the next call of Synced
// gives the answer.
void GameApi::Synced(std::shared_ptr<PendingSync> sync, SyncOutcome outcome, const Answered& answered) {
  const SyncWrite& write = sync->write;
  switch (outcome) {
    case SyncOutcome::Stored:
      ranking_.Synced(write.playerId, write.balance, write.nowMicros, write.week);
      return answered(Ok("stored"));
    // Answered as a success, so a client that resends sequence 7 because the first reply got lost
    // is not shown an error. The ranking is not touched.
    case SyncOutcome::Stale:
      return answered(Ok("ignored: a sync from this device with an equal or higher X-Sync-Seq is already stored"));
    case SyncOutcome::AccountChanged:
      break;
    case SyncOutcome::NoPlayer:
      return answered(Error(404, "no player has this server id"));
    case SyncOutcome::Failed:
      return answered(StoreFailure());
  }
  // A sign-in linked the player meanwhile: the public row is made again, once, for the account
  // now linked.
  if (sync->retried) return answered(StoreFailure());
  sync->retried = true;
  ApiAnswer failure;
  auto player = Load(write.playerId, failure);
  if (!player) return answered(failure);
  // Replaces the account the write was prepared with; StoreSync then builds the public row from
  // it, so row and account agree.
  sync->write.account = player->account;
  StoreSync(std::move(sync), answered);
}

ApiAnswer GameApi::DeletePlayer(const ApiRequest& request) {
  auto playerId = ParseId(request.pathId, 1, kMaxId);
  if (!playerId) return BadPlayerId();
  Caller caller = AuthenticateAs(request, *playerId);
  if (!caller.playerId) return caller.refusal;
  if (!storage_.DeletePlayer(*playerId)) return StoreFailure();
  ranking_.Removed(*playerId);
  return Ok("deleted");
}

// Needs two proofs: the bearer token says which player is asking, the ID token which account is
// meant. If the account already has a player, the caller gets that player's profile and a new
// token; otherwise the account is linked to the caller's own player. The success flag tells the
// client which of the two happened.
ApiAnswer GameApi::SignInLookup(const ApiRequest& request) {
  Caller caller = Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  if (!verifier_) return Error(503, "sign-in is not configured on this server");
  if (request.idToken.empty()) return Error(401, "sign-in needs the ID token in \"X-Id-Token\"");
  IdTokenCheck check = verifier_->Verify(request.idToken, clock_.NowSeconds());
  if (!check.ok()) return Error(401, check.error + "; sign in again");
  if (check.subject != request.pathId) return Error(403, "the ID token is for another account than the path names");

  bool failed = false;
  auto owner = storage_.PlayerForAccount(check.subject, &failed);
  if (failed) return StoreFailure();
  online::UserRegistrationHeader answer;
  // The owner may be the caller itself; it is still given a further token, as nothing here
  // compares the two.
  if (owner) {
    ApiAnswer failure;
    auto player = Load(*owner, failure);
    if (!player) return failure;
    auto token = MintToken();
    if (!token) return Error(503, "the server could not make a token; try again");
    std::string device = DeviceIdOk(request.device) ? request.device : "";
    // The hash has to be stored before the token is sent, or the client would hold a token the
    // server does not know.
    if (!storage_.AddToken(*owner, HashToken(*token), device, clock_.NowMicros())) return StoreFailure();
    answer.message = "account found";
    answer.payload = ProfileOf(*player, *token);
    answer.success = true;
    return Answer(200, answer);
  }

  ApiAnswer failure;
  auto player = Load(*caller.playerId, failure);
  if (!player) return failure;
  online::UserSession session;
  if (!player->session.empty()) engine::json::Overwrite(session, player->session);
  // The public row shows the account, so linking needs a new one, built from the stored session
  // with the verified subject. A player without a stored session has nothing to build from and
  // passes an empty row.
  std::string publicRow = player->session.empty()
                              ? std::string()
                              : engine::json::Write(PublicRow(session, player->id, check.subject));
  // The lookup above found no owner, but another device can link the account before this call, so
  // the store's own outcome decides and not the earlier lookup.
  switch (storage_.LinkAccount(player->id, check.subject, publicRow)) {
    case LinkOutcome::Linked:
      ranking_.RowChanged(player->id);
      answer.message = "account linked to this player";
      answer.success = false;  // the account was new to the server: nothing to restore
      return Answer(200, answer);
    case LinkOutcome::AccountTaken:
      return Error(409, "the account was linked by another device just now; sign in again");
    case LinkOutcome::PlayerHasOtherAccount:
      return Error(409, "this player is linked to another account; sign out first");
    case LinkOutcome::NoPlayer:
      return Error(401, "the token is not valid; register again");
    case LinkOutcome::Failed:
      break;
  }
  return StoreFailure();
}

// The answer's list is left empty on purpose, as SpliceRows puts the ready-made rows there. The
// player's rank travels as text in message, and the ranking's week in timeleft.
ApiAnswer GameApi::Leaderboard(const ApiRequest& request) {
  auto playerId = ParseId(request.pathId, 1, kMaxId);
  if (!playerId) return BadPlayerId();
  auto top = ranking_.Top();
  auto rank = ranking_.RankOf(*playerId);
  if (!top || !rank) return StoreFailure();
  online::DashboardHeader answer;
  answer.message = std::to_string(*rank);
  answer.success = true;
  answer.timeleft = FormatUtc(ranking_.Week());
  return ApiAnswer{200, SpliceRows(engine::json::Write(answer), **top)};
}

// Loads the player before asking for the rank, so an unknown id ends in 404. Rank and week use the
// same fields as in Leaderboard.
ApiAnswer GameApi::OtherPlayer(const ApiRequest& request) {
  auto playerId = ParseId(request.pathId, 1, kMaxId);
  if (!playerId) return BadPlayerId();
  ApiAnswer failure;
  auto player = Load(*playerId, failure);
  if (!player) return failure;
  auto rank = ranking_.RankOf(player->id);
  if (!rank) return StoreFailure();
  online::OtherPlayerHeader answer;
  answer.message = std::to_string(*rank);
  answer.payload = PublicRowOf(*player);
  answer.success = true;
  answer.timeleft = FormatUtc(ranking_.Week());
  return Answer(200, answer);
}

ApiAnswer GameApi::SubmitFeedback(const ApiRequest& request) {
  Caller caller = Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  std::string error;
  auto message = ReadFeedback(request.body, &error);
  if (!message) return Error(400, error);
  // Both sides are optionals and the caller's is set here, so a userid that does not parse
  // compares unequal and is refused like a foreign one.
  if (ParseId(message->userid, 1, kMaxId) != caller.playerId)
    return Error(403, "the token belongs to another player than \"userid\"");
  std::string player = std::to_string(*caller.playerId);
  // The minute's limit is asked first; a message it refuses does not count towards the hour.
  for (const AttemptLimit* limit : {&feedbackPerMinute_, &feedbackPerHour_}) {
    if (auto refused = Limit(*limit, player, "too many feedback messages")) return *refused;
  }
  FeedbackRecord record{"1", message->name, message->message, message->location, message->language, 0, message->round};
  if (!storage_.AddFeedback(*caller.playerId, record, clock_.NowMicros())) return StoreFailure();
  return Ok("message stored");
}

ApiAnswer GameApi::FeedbackHistory(const ApiRequest& request) {
  auto playerId = ParseId(request.pathId, 1, kMaxId);
  if (!playerId) return BadPlayerId();
  Caller caller = AuthenticateAs(request, *playerId);
  if (!caller.playerId) return caller.refusal;
  auto conversation = storage_.Conversation(*playerId);
  if (!conversation) return StoreFailure();
  online::FeedbackHeader answer;
  answer.message = "ok";
  answer.success = true;
  for (const auto& stored : *conversation) {
    answer.payload.push_back(online::FeedbackPayload{kAppId, request.pathId, stored.name, stored.message,
                                                     stored.location, stored.language, stored.messagetype, ""});
  }
  return Answer(200, answer);
}

// The path names an account here, not a server id, so it is compared with the account stored for
// the token's player.
ApiAnswer GameApi::ReceivedGifts(const ApiRequest& request) {
  Caller caller = Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  ApiAnswer failure;
  auto player = Load(*caller.playerId, failure);
  if (!player) return failure;
  // The test for an empty account keeps a guest from matching an empty path.
  if (player->account.empty() || player->account != request.pathId)
    return Error(403, "the token belongs to a player not signed in with this account");
  // Without a cursor 0 is passed on; a client cannot send 0 itself, since a given value must be at
  // least 1.
  std::optional<int64_t> before = request.before.empty() ? 0 : ParseId(request.before, 1, kMaxGiftId);
  if (!before) return Error(400, "\"before\" should be a gift id");
  // One more than a page tells whether another page follows.
  auto gifts = storage_.OpenGifts(player->account, *before, kGiftPageRows + 1);
  if (!gifts) return StoreFailure();
  online::ReceivedGiftsHeader answer;
  answer.success = true;
  answer.message = "ok";
  // If a page held 50 rows, 51 found would mean that more follow: the extra one is dropped and the
  // cursor becomes the id of the 50th, the last one shown. back() relies on a page holding at
  // least one row.
  if (gifts->size() > static_cast<size_t>(kGiftPageRows)) {
    gifts->pop_back();
    answer.message = "more: ask again with ?before=" + std::to_string(gifts->back().giftid);
  }
  for (const auto& gift : *gifts) {
    answer.payload.push_back(online::GiftsPayload{kAppId, gift.fromUsername, gift.giftfrom,
                                                  static_cast<int32_t>(gift.giftid), gift.giftname, gift.giftto,
                                                  static_cast<int32_t>(gift.gifttype)});
  }
  return Answer(200, answer);
}

// Sender, receiver and body are all checked before the limits are asked, so a gift refused for its
// content costs the sender no attempt.
ApiAnswer GameApi::CreateGift(const ApiRequest& request) {
  Caller caller = Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  std::string error;
  auto gift = ReadGift(request.body, &error);
  if (!gift) return Error(400, error);
  ApiAnswer failure;
  auto player = Load(*caller.playerId, failure);
  if (!player) return failure;
  // A gift goes out in its sender's name: the sender's account, or its server id as a guest.
  bool ownName = gift->giftfrom == std::to_string(player->id) ||
                 (!player->account.empty() && gift->giftfrom == player->account);
  if (!ownName) return Error(403, "\"giftfrom\" names another player than the token's");
  bool failed = false;
  // Receivers are found by account alone, so a guest can send gifts but cannot be sent one.
  auto receiver = storage_.PlayerForAccount(gift->giftto, &failed);
  if (failed) return StoreFailure();
  if (!receiver) return Error(404, "\"giftto\" names no account known to this server");
  if (*receiver == player->id) return Error(400, "a gift to oneself is not sent");
  // Joined with ">" to the receiver's id, this keys the limit per pair: 12 to 34 counts under
  // "12>34", which cannot be confused with 1 to 234.
  std::string sender = std::to_string(player->id);
  // The narrower limit first, so that a flood at one receiver does not use up the sender's hour.
  if (auto refused = Limit(giftsPerReceiver_, sender + ">" + std::to_string(*receiver), "too many gifts to this player"))
    return *refused;
  if (auto refused = Limit(giftsPerHour_, sender, "too many gifts sent")) return *refused;
  // The name the receiver sees is the sender's stored one, never what the request claims.
  GiftRecord record{0, gift->giftfrom, gift->giftto, player->username, gift->giftname, gift->gifttype};
  auto giftid = storage_.CreateGift(player->id, record, clock_.NowMicros());
  if (!giftid) return StoreFailure();
  if (*giftid > kMaxGiftId) return Error(507, "the gift store is full");
  return Answer(200, GiftCreatedReply{true, "gift created", static_cast<int32_t>(*giftid)});
}

ApiAnswer GameApi::ConsumeGift(const ApiRequest& request) {
  auto giftid = ParseId(request.pathId, 1, kMaxGiftId);
  if (!giftid) return Error(400, "the path should end in a gift id");
  Caller caller = Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  ApiAnswer failure;
  auto player = Load(*caller.playerId, failure);
  if (!player) return failure;
  // Gifts are addressed to accounts, so the account is passed and not the player's id. The store
  // checks and consumes in one call, and its outcome tells a second attempt (409) from a foreign
  // gift (403).
  switch (storage_.ConsumeGift(*giftid, player->account)) {
    case ConsumeOutcome::Consumed:
      return Ok("gift consumed");
    case ConsumeOutcome::NotFound:
      return Error(404, "no gift has this id");
    case ConsumeOutcome::NotYours:
      return Error(403, "the gift is addressed to another account");
    case ConsumeOutcome::AlreadyConsumed:
      return Error(409, "the gift was already consumed");
    case ConsumeOutcome::Failed:
      break;
  }
  return StoreFailure();
}

// Reports whether the database accepts writes, so a server that can still read but not store is
// shown as unhealthy.
ApiAnswer GameApi::Health() {
  if (auto problem = writeProbe_.Problem()) return Error(503, "the database takes no writes: " + *problem);
  return Ok("ok");
}

ApiAnswer GameApi::Version() { return Ok(version_); }

}  // namespace server
