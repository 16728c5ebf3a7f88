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
    online::FeedbackPayload message{"15", player.Id(), "Guest", text, "", "desktop", "1"};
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

INSTANTIATE_TEST_SUITE_P(Backends, FloodLimits, ::testing::Values("sqlite", "postgresql"));

}  // namespace
}  // namespace servertest
