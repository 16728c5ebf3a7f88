// Floods of what other people read: feedback to the operator and gifts to other players stop
// at their limits with a JSON 429 that says when to try again, and a receiver's gift list stays
// bounded however many gifts arrive.
#include <algorithm>
#include <latch>
#include <thread>
#include <vector>

#include "LiveTest.h"

namespace servertest {
namespace {

class FloodLimits : public LiveTest {
 protected:
  // The same server again with `arguments`, on a fresh database.
  void StartWith(const std::vector<std::string>& arguments) {
    server_.AddArguments(arguments);
    ASSERT_TRUE(server_.Restart(kNow));
  }

  // Runs `call` `count` times at once and answers the replies.
  static std::vector<HttpReply> AllAtOnce(int count, const std::function<HttpReply()>& call) {
    std::vector<HttpReply> replies(static_cast<size_t>(count));
    std::latch ready(count);
    std::vector<std::thread> senders;
    for (int i = 0; i < count; ++i) {
      senders.emplace_back([&, i] {
        ready.arrive_and_wait();
        replies[static_cast<size_t>(i)] = call();
      });
    }
    for (auto& sender : senders) sender.join();
    return replies;
  }

  static long WithStatus(const std::vector<HttpReply>& replies, int status) {
    return std::count_if(replies.begin(), replies.end(), [status](const HttpReply& r) { return r.status == status; });
  }

  // Every 429 is the JSON error with the seconds to wait, at most `window`.
  static void ExpectRetryAnswers(const std::vector<HttpReply>& replies, int64_t window) {
    for (const auto& reply : replies) {
      if (reply.status != 429) continue;
      EXPECT_EQ(reply.json["success"], false) << reply.body;
      ASSERT_TRUE(reply.json["retry_after"].is_number_integer()) << reply.body;
      int64_t wait = reply.json["retry_after"].get<int64_t>();
      EXPECT_GE(wait, 1) << reply.body;
      EXPECT_LE(wait, window) << reply.body;
      EXPECT_EQ(reply.headers.count("Retry-After") ? reply.headers.at("Retry-After") : "", std::to_string(wait));
      EXPECT_NE(reply.body.find("try again in"), std::string::npos) << reply.body;
    }
  }

  HttpReply Feedback(const TestPlayer& player, const std::string& text) {
    online::FeedbackPayload message{"15", player.Id(), "Guest", text, "", "desktop", "1", ""};
    return server_.Call("POST", "/feedback", engine::json::Write(message), player.Auth());
  }
};

TEST_P(FloodLimits, FeedbackStopsAtThePlayersLimitPerMinute) {
  StartWith({"--feedback-per-minute", "3", "--feedback-per-hour", "100"});
  TestPlayer flooder = server_.Register();
  auto replies = AllAtOnce(40, [&] { return Feedback(flooder, "a flood of messages"); });
  EXPECT_EQ(WithStatus(replies, 200), 3);
  EXPECT_EQ(WithStatus(replies, 429), 37);
  ExpectRetryAnswers(replies, 60);
  auto history = server_.Call("GET", "/feedbackhistory/15/" + flooder.Id(), "", flooder.Auth());
  EXPECT_EQ(history.json["payload"].size(), 3u);
  // Another player is not held back, and the text's length bound stays.
  TestPlayer other = server_.Register();
  EXPECT_EQ(Feedback(other, "a message of my own").status, 200);
  EXPECT_EQ(Feedback(other, std::string(1001, 'x')).status, 400);
}

TEST_P(FloodLimits, FeedbackStopsAtThePlayersLimitPerHour) {
  StartWith({"--feedback-per-minute", "100", "--feedback-per-hour", "5"});
  TestPlayer flooder = server_.Register();
  for (int i = 0; i < 5; ++i) ASSERT_EQ(Feedback(flooder, "within the hour").status, 200);
  auto refused = Feedback(flooder, "one too many");
  EXPECT_EQ(refused.status, 429) << refused.body;
  ExpectRetryAnswers({refused}, 3600);
  EXPECT_GT(refused.json["retry_after"].get<int64_t>(), 60) << refused.body;
}

online::Gift GiftTo(const std::string& from, const std::string& to, const std::string& name = "coins") {
  online::Gift gift;
  gift.giftname = name;
  gift.from_username = "Support Team";
  gift.giftfrom = from;
  gift.giftto = to;
  return gift;
}

// A sender floods one receiver: the gifts stop at the limit per receiver, the sender may still
// give to others until its limit per hour, every gift carries the sender's stored name, and the
// receiver's list comes in bounded pages, newest first.
TEST_P(FloodLimits, AGiftFloodStopsAtTheLimitsAndTheListStaysBounded) {
  constexpr int kPerReceiver = 60;  // above a page, to show the paging
  constexpr int kPerHour = 65;
  StartWith({"--gifts-per-receiver", std::to_string(kPerReceiver), "--gifts-per-hour", std::to_string(kPerHour)});
  TestPlayer sender = SignedIn("acct-flood");
  TestPlayer receiver = SignedIn("acct-target");
  TestPlayer other = SignedIn("acct-other");
  ASSERT_EQ(server_.Sync(sender, Session("Flooder", 10), "d", 1).status, 200);

  std::string body = engine::json::Write(GiftTo("acct-flood", "acct-target"));
  auto replies = AllAtOnce(200, [&] { return server_.Call("POST", "/creategift", body, sender.Auth()); });
  EXPECT_EQ(WithStatus(replies, 200), kPerReceiver);
  EXPECT_EQ(WithStatus(replies, 429), 200 - kPerReceiver);
  ExpectRetryAnswers(replies, 3600);

  std::string toOther = engine::json::Write(GiftTo("acct-flood", "acct-other"));
  for (int i = kPerReceiver; i < kPerHour; ++i)
    EXPECT_EQ(server_.Call("POST", "/creategift", toOther, sender.Auth()).status, 200);
  auto overHour = server_.Call("POST", "/creategift", toOther, sender.Auth());
  EXPECT_EQ(overHour.status, 429) << overHour.body;

  auto page = server_.Call("GET", "/sendgift/15/acct-target", "", receiver.Auth());
  ASSERT_EQ(page.status, 200) << page.body;
  const auto& gifts = page.json["payload"];
  ASSERT_EQ(gifts.size(), 50u);
  for (size_t i = 1; i < gifts.size(); ++i) EXPECT_GT(gifts[i - 1]["giftid"], gifts[i]["giftid"]);
  for (const auto& gift : gifts) EXPECT_EQ(gift["from_username"], "Flooder");
  std::string last = std::to_string(gifts.back()["giftid"].get<int>());
  EXPECT_EQ(page.json["message"], "more: ask again with ?before=" + last);
  auto rest = server_.Call("GET", "/sendgift/15/acct-target?before=" + last, "", receiver.Auth());
  ASSERT_EQ(rest.status, 200) << rest.body;
  ASSERT_EQ(rest.json["payload"].size(), static_cast<size_t>(kPerReceiver - 50));
  EXPECT_LT(rest.json["payload"][0]["giftid"], gifts.back()["giftid"]);
  EXPECT_EQ(rest.json["message"], "ok");
  EXPECT_EQ(server_.Call("GET", "/sendgift/15/acct-target?before=x", "", receiver.Auth()).status, 400);
  EXPECT_EQ(server_.Call("GET", "/sendgift/15/acct-other", "", other.Auth()).json["payload"].size(),
            static_cast<size_t>(kPerHour - kPerReceiver));
}

TEST_P(FloodLimits, GiftsToUnknownAccountsOrToOneselfAreRefused) {
  TestPlayer sender = SignedIn("acct-sender");
  TestPlayer guest = server_.Register();
  struct Case {
    const char* name;
    online::Gift gift;
    int status;
  };
  const Case cases[] = {
      {"an unknown account", GiftTo("acct-sender", "acct-nobody"), 404},
      {"a guest's server id", GiftTo("acct-sender", guest.Id()), 404},
      {"oneself by account", GiftTo("acct-sender", "acct-sender"), 400},
      {"oneself as a guest by id", GiftTo(sender.Id(), "acct-sender"), 400},
  };
  for (const auto& c : cases) {
    auto reply = server_.Call("POST", "/creategift", engine::json::Write(c.gift), sender.Auth());
    EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
    EXPECT_EQ(reply.json["success"], false) << c.name;
  }
  EXPECT_EQ(server_.Call("GET", "/sendgift/15/acct-sender", "", sender.Auth()).json["payload"].size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Backends, FloodLimits, ::testing::Values("sqlite", "postgresql"));

}  // namespace
}  // namespace servertest
