// Request-body readers: what they accept and every reason they refuse.
#include <gtest/gtest.h>

#include "server/RequestBody.h"

namespace {

// Nested(2) gives "[[]]": valid JSON at any depth, so a refusal is due to the depth alone.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(ReadSession, AcceptsTheGamesRecordAndChecksTheBalance) {
  online::UserSession session;
  session.username = "Guest12";
  session.balance = "50000";
  // An empty text is fine in this field, whereas an empty balance is refused in the cases below.
  session.losecount = "";
  auto read = server::ReadSession(engine::json::Write(session), nullptr);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->balance, "50000");
}

TEST(ReadSession, RefusesBadBodies) {
  struct Case {
    const char* name;
    std::string body;
  };
  // Apart from the first two, the cases are objects with one thing wrong, and those not about the
  // balance carry a valid one, so it cannot be what refuses them. The sizes sit one past a limit:
  // 9223372036854775808 is INT64_MAX plus one, the name has 65 characters and the profile text
  // 16385. The nesting hides in a field named "x", so depth counts there too.
  const std::vector<Case> cases = {
      {"not JSON", "<html>"},
      {"array", "[]"},
      {"negative balance", R"({"balance":"-5"})"},
      {"text balance", R"({"balance":"lots"})"},
      {"empty balance", R"({"balance":""})"},
      {"balance over 64 bits", R"({"balance":"9223372036854775808"})"},
      {"number where text belongs", R"({"balance":"5","level":3})"},
      {"other app", R"({"balance":"5","appid":"16"})"},
      {"long name", R"({"balance":"5","username":")" + std::string(65, 'n') + "\"}"},
      {"long profile text", R"({"balance":"5","userstats":")" + std::string(16 * 1024 + 1, 's') + "\"}"},
      {"deep nesting", R"({"balance":"5","x":)" + Nested(100) + "}"},
      {"invalid UTF-8", "{\"balance\":\"5\",\"username\":\"\xff\xfe\"}"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(server::ReadSession(c.body, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST(ReadFeedback, NeedsThePlayersIdAndOwnMessageType) {
  EXPECT_TRUE(server::ReadFeedback(R"({"appid":"15","userid":"7","message":"hello there","messagetype":"1"})", nullptr));
  // Each body spoils one field: an id that is not a number, an id with a leading zero, another
  // message type, an empty message.
  for (const char* body : {R"({"appid":"15","userid":"x","message":"hi","messagetype":"1"})",
                           R"({"appid":"15","userid":"07","message":"hi","messagetype":"1"})",
                           R"({"appid":"15","userid":"7","message":"hi","messagetype":"2"})",
                           R"({"appid":"15","userid":"7","message":"","messagetype":"1"})"}) {
    EXPECT_FALSE(server::ReadFeedback(body, nullptr)) << body;
  }
}

TEST(ReadGift, NeedsBothEnds) {
  EXPECT_TRUE(server::ReadGift(R"({"giftname":"coins","giftfrom":"a","giftto":"b"})", nullptr));
  EXPECT_FALSE(server::ReadGift(R"({"giftname":"coins","giftfrom":"a"})", nullptr));
  // Both ends are present here; what is missing is the gift's name, and a gifttype does not make
  // up for it.
  EXPECT_FALSE(server::ReadGift(R"({"giftfrom":"a","giftto":"b","gifttype":"1"})", nullptr));
}

TEST(ParseId, TakesOnlyCanonicalDecimals) {
  EXPECT_EQ(server::ParseId("1234", 1, 1'000'000), 1234);
  // "0" is a canonical decimal but lies below the minimum of 1. The last text has twenty digits
  // and does not fit in 64 bits, so it must be refused rather than wrapped or clamped.
  for (const char* bad : {"", "0", "-1", "+1", "01", "1e3", " 1", "99999999999999999999"}) {
    EXPECT_FALSE(server::ParseId(bad, 1, INT64_MAX)) << bad;
  }
}

}  // namespace
