// The game server's routes as plain functions of a request: each validates, checks the
// caller's token, changes the store and answers with a status and a JSON body. Kept apart from
// the HTTP library so the same code is driven by the server, the tests and the fuzzers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/Clock.h"
#include "records/UserSession.h"
#include "server/IdTokenVerifier.h"
#include "server/Storage.h"
#include "server/WeeklyRanking.h"
#include "server/WriteProbe.h"

namespace server {

struct ApiRequest {
  std::string pathId;  // the path's last segment, already percent-decoded
  std::string body;
  std::string authorization;  // "Authorization" header, "" when absent
  std::string idToken;        // "X-Id-Token"
  std::string device;         // "X-Device"
  std::string syncSeq;        // "X-Sync-Seq"
  std::string remote;         // the caller's address, for the registration limit
  std::string before;         // the "before" query parameter: where a gift list's page ends
  std::string limit;          // the "limit" query parameter: how many rows a history asks for
};

struct ApiAnswer {
  int status = 200;
  std::string body;
  int64_t retryAfterSeconds = 0;  // a 429's "Retry-After" when above 0
};

// How often a caller may do what others see, counted by all servers on the database.
struct ApiLimits {
  int registrationsPerHour = 30;  // per address
  int feedbackPerMinute = 10;     // per player
  int feedbackPerHour = 60;
  int giftsPerHour = 100;  // per sender
  int giftsPerReceiver = 10;  // per sender and receiver, an hour
};

class GameApi {
 public:
  static constexpr int kLeaderboardRows = 100;
  static constexpr int kGiftPageRows = 50;
  static constexpr int64_t kHourSeconds = 3600;
  static constexpr int64_t kMinuteSeconds = 60;

  // `verifier` may be empty: sign-in is then refused as not configured.
  GameApi(Storage& storage, const Clock& clock, std::optional<IdTokenVerifier> verifier, std::string version,
          const ApiLimits& limits);

  ApiAnswer Register(const ApiRequest& request);        // POST usercreate
  // Answers once the sync is committed, on the store's writer thread; a refusal at once.
  using Answered = std::function<void(const ApiAnswer&)>;
  void Sync(const ApiRequest& request, Answered answered);  // PATCH usersession/{id}
  ApiAnswer DeletePlayer(const ApiRequest& request);    // DELETE usersession/{id}
  ApiAnswer SignInLookup(const ApiRequest& request);    // GET useremaillogin/15/{account}
  ApiAnswer Leaderboard(const ApiRequest& request);     // GET userleaderboard/15/{id}
  ApiAnswer OtherPlayer(const ApiRequest& request);     // GET otherplayer/15/{id}
  ApiAnswer SubmitFeedback(const ApiRequest& request);  // POST feedback
  ApiAnswer FeedbackHistory(const ApiRequest& request); // GET feedbackhistory/15/{id}
  // GET sendgift/15/{account}[?before=GIFTID]: the newest kGiftPageRows open gifts, then the
  // page below the given gift id.
  ApiAnswer ReceivedGifts(const ApiRequest& request);
  ApiAnswer CreateGift(const ApiRequest& request);      // POST creategift
  ApiAnswer ConsumeGift(const ApiRequest& request);     // PATCH giftpatch/{giftid}
  // 200 while the store takes writes, else 503 with the database's reason.
  ApiAnswer Health();
  ApiAnswer Version();

  // The ranking the leaderboard answers from; other parts that change players tell it too.
  WeeklyRanking& Ranking() { return ranking_; }

  struct Caller {
    std::optional<int64_t> playerId;
    std::string account;  // the account linked to the player when the token was checked
    ApiAnswer refusal;    // when playerId is empty
  };
  // The player whose token the request carries; 401 when it carries none or an unknown one.
  // The tournament's routes authenticate through it too.
  Caller Authenticate(const ApiRequest& request, TokenAge age = TokenAge::Recent);

 private:
  // As Authenticate, and 403 unless that player is `playerId`.
  Caller AuthenticateAs(const ApiRequest& request, int64_t playerId, TokenAge age = TokenAge::Recent);
  std::optional<PlayerRecord> Load(int64_t playerId, ApiAnswer& failure);
  // Counts one attempt of `caller`; a 429 naming `what` and when to retry once the limit is
  // reached, a 503 when the store fails, nullopt when counted.
  std::optional<ApiAnswer> Limit(const AttemptLimit& limit, const std::string& caller, const std::string& what);

  // A sync on its way to the store.
  struct PendingSync {
    online::UserSession session;
    SyncWrite write;
    bool retried = false;
  };
  void StoreSync(std::shared_ptr<PendingSync> sync, Answered answered);
  void Synced(std::shared_ptr<PendingSync> sync, SyncOutcome outcome, const Answered& answered);

  Storage& storage_;
  const Clock& clock_;
  std::optional<IdTokenVerifier> verifier_;
  std::string version_;
  WeeklyRanking ranking_;
  WriteProbe writeProbe_;
  AttemptLimit registrations_;  // by caller's address
  AttemptLimit feedbackPerMinute_, feedbackPerHour_;  // by player
  AttemptLimit giftsPerHour_;  // by sender
  AttemptLimit giftsPerReceiver_;  // by sender and receiver
};

}  // namespace server
