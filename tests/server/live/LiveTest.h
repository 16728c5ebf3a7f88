// The fixture of the live tests: one fresh server per test, run once per backend.
#pragma once

#include <gtest/gtest.h>

#include "LiveServer.h"

namespace servertest {

// Wednesday of the week starting Monday 2024-03-04.
inline constexpr const char* kNow = "2024-03-06T12:00:00Z";
inline constexpr const char* kWeekStart = "2024-03-04T00:00:00+00:00";

class LiveTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    std::string skip;
    if (!server_.Start(GetParam(), kNow, &skip)) {
      if (!skip.empty()) GTEST_SKIP() << skip;
      FAIL() << "pelmora-server did not start";
    }
  }

  // The public row of a player as the other-player route answers it.
  engine::json::Json RowOf(const TestPlayer& player) {
    return server_.Call("GET", "/otherplayer/15/" + player.Id()).json["payload"];
  }

  // A player signed in with `account` (linked on first sign-in).
  TestPlayer SignedIn(const std::string& account) {
    TestPlayer player = server_.Register();
    Headers headers = player.Auth();
    headers["X-Id-Token"] = server_.IdToken(account, Seconds(kNow));
    auto reply = server_.Call("GET", "/useremaillogin/15/" + account, "", headers);
    EXPECT_EQ(reply.status, 200) << reply.body;
    return player;
  }

  LiveServer server_;
};

std::vector<std::string> Keys(const engine::json::Json& object);

}  // namespace servertest
