// Request-body readers with their caps.
#include "server/RequestBody.h"

#include <limits>

#include "engine/JsonRecord.h"

namespace server {
namespace {

// Turns request bodies into typed records, or refuses them with a sentence in `error`. Each reader
// parses the JSON with ReadRecord, tests the app id, then the length caps, and some add rules of
// their own on numbers or required texts. The checks are chained so that they stop at the first
// failure, whose sentence is the one reported. Fail returns false so that a check can set its
// sentence and fail in one expression, and `error` may be null.
bool Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return false;
}

// Every text field of a record within `cap` bytes.
template <class R>
bool TextsWithin(const R& record, size_t cap, std::string* error) {
  // The fold visits all the fields with no early exit, so `ok` keeps the first overlong field's
  // sentence from being overwritten by a later one.
  bool ok = true;
  std::apply(
      [&](const auto&... field) {
        (([&] {
           using T = std::decay_t<decltype(record.*(field.member))>;
           // Fields of other types have no size() to test and are dropped at compile time.
           if constexpr (std::is_same_v<T, std::string>) {
             if (ok && (record.*(field.member)).size() > cap)
               ok = Fail(error, std::string("\"") + field.key + "\" is longer than " + std::to_string(cap) + " bytes");
           }
         }()),
         ...);
      },
      R::Fields());
  return ok;
}

// Gives one field a cap of its own beside the record-wide one. The size is in bytes, so a UTF-8
// letter may count as several, and a value of exactly `cap` bytes passes.
bool CapField(const std::string& value, const char* key, size_t cap, std::string* error) {
  if (value.size() <= cap) return true;
  return Fail(error, std::string("\"") + key + "\" is longer than " + std::to_string(cap) + " bytes");
}

bool AppIdOk(const std::string& appid, std::string* error) {
  return appid == kAppId || Fail(error, std::string("\"appid\" should be \"") + kAppId + "\"");
}

// The parser's reason is added to the sentence, so the caller learns what was wrong in the JSON.
template <class R>
std::optional<R> ReadRecord(std::string_view body, std::string* error) {
  std::string reason;
  auto record = engine::json::Read<R>(body, &reason);
  if (!record) Fail(error, "the body is not the expected JSON record: " + reason);
  return record;
}

}  // namespace

// Accepts just one spelling of each number: "0" and "42" pass, while "", "007", "+5" and "-5" do
// not.
std::optional<int64_t> ParseId(std::string_view text, int64_t min, int64_t max) {
  // The largest int64_t, 9223372036854775807, has 19 digits, so longer text cannot fit.
  if (text.empty() || text.size() > 19 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    int digit = c - '0';
    // Tested before the multiplication, as signed overflow is undefined. After 922337203685477580
    // a digit 7 still passes, but 8 lowers the bound to 922337203685477579 and is refused.
    if (value > (std::numeric_limits<int64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::optional<RegistrationRequest> ReadRegistration(std::string_view body, std::string* error) {
  auto request = ReadRecord<RegistrationRequest>(body, error);
  if (!request || !AppIdOk(request->appid, error) ||
      !CapField(request->username, "username", kMaxNameBytes, error))
    return std::nullopt;
  return request;
}

std::optional<online::UserSession> ReadSession(std::string_view body, std::string* error) {
  auto session = ReadRecord<online::UserSession>(body, error);
  if (!session || !AppIdOk(session->appid, error) || !TextsWithin(*session, kMaxProfileTextBytes, error) ||
      !CapField(session->username, "username", kMaxNameBytes, error))
    return std::nullopt;
  // The number is only checked; the record keeps it as text. An empty balance is refused too, as
  // ParseId takes no empty text.
  if (!ParseId(session->balance, 0, std::numeric_limits<int64_t>::max())) {
    Fail(error, kBalanceRule);
    return std::nullopt;
  }
  return session;
}

std::optional<online::FeedbackPayload> ReadFeedback(std::string_view body, std::string* error) {
  auto message = ReadRecord<online::FeedbackPayload>(body, error);
  if (!message) return std::nullopt;
  // The attached round has a cap of its own; the message's texts keep theirs.
  std::string round = std::move(message->round);
  // A moved-from string may still hold text, so it is cleared before TextsWithin measures the
  // record's fields.
  message->round.clear();
  if (!AppIdOk(message->appid, error) || !TextsWithin(*message, kMaxFeedbackBytes, error) ||
      !CapField(message->name, "name", kMaxNameBytes, error) || !CapField(round, "round", kMaxRoundBytes, error))
    return std::nullopt;
  // An empty round means none is attached. Otherwise the text must parse to an object, so an array
  // or a bare number is refused.
  if (!round.empty()) {
    auto parsed = engine::json::Parse(round);
    if (!parsed || !parsed->is_object()) {
      Fail(error, "\"round\" should be a round's record: one JSON object as text");
      return std::nullopt;
    }
  }
  // Put back only once it has passed, since the caller gets the message whole.
  message->round = std::move(round);
  if (!ParseId(message->userid, 1, std::numeric_limits<int64_t>::max())) {
    Fail(error, "\"userid\" should be the player's server id");
    return std::nullopt;
  }
  if (message->messagetype != "1") {
    Fail(error, "\"messagetype\" should be \"1\": players send only their own messages");
    return std::nullopt;
  }
  if (message->message.empty()) {
    Fail(error, "\"message\" is empty");
    return std::nullopt;
  }
  return message;
}

std::optional<online::Gift> ReadGift(std::string_view body, std::string* error) {
  auto gift = ReadRecord<online::Gift>(body, error);
  if (!gift || !AppIdOk(gift->appid, error) || !TextsWithin(*gift, kMaxAccountBytes, error) ||
      !CapField(gift->from_username, "from_username", kMaxNameBytes, error) ||
      !CapField(gift->giftname, "giftname", kMaxNameBytes, error))
    return std::nullopt;
  if (gift->giftfrom.empty() || gift->giftto.empty()) {
    Fail(error, "\"giftfrom\" and \"giftto\" must both be set");
    return std::nullopt;
  }
  return gift;
}

}  // namespace server
