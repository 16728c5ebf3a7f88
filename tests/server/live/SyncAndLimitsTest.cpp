// Sync ordering by device and sequence, and the limits on what a request may carry. A refused
// request changes nothing.
#include <algorithm>
#include <latch>
#include <thread>
#include <vector>

#include "LiveTest.h"
#include "LoopbackClient.h"
#include "server/Storage.h"

namespace servertest {
namespace {

using SyncOrder = LiveTest;
using Limits = LiveTest;

TEST_P(SyncOrder, AnOlderSyncNeverOverwritesANewerOne) {
  TestPlayer player = server_.Register();
  struct Step {
    const char* device;
    int64_t sequence;
    int64_t balance;
    int64_t storedAfter;
  };
  const Step steps[] = {
      {"phone", 5, 500, 500},
      {"phone", 3, 300, 500},  // arrived late: ignored
      {"phone", 5, 555, 500},  // same number again: ignored
      {"phone", 6, 600, 600},
      {"tablet", 1, 100, 100},  // another device: the last sync wins
      {"phone", 4, 400, 100},   // still older than phone's 6
      {"phone", 7, 700, 700},
  };
  for (const auto& step : steps) {
    auto reply = server_.Sync(player, Session("P", step.balance), step.device, step.sequence);
    EXPECT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(RowOf(player)["balance"], std::to_string(step.storedAfter))
        << step.device << " #" << step.sequence;
  }
}

// A server remembers the players of the tokens it has seen, also past the lifetime of a
// lookup for a sync. Another server's deletion and account link still show in the next sync:
// the deleted player's sync is refused and its token is unknown after, and the linked
// player's sync is stored with the new account.
TEST_P(SyncOrder, ASyncSeesAnotherServersDeletionAndLink) {
  TestPlayer kept = server_.Register();
  TestPlayer gone = server_.Register();
  for (const TestPlayer* player : {&kept, &gone})
    ASSERT_EQ(server_.Sync(*player, Session("P", 100), "phone", 1).status, 200);
  {
    std::string error;
    auto other = server::OpenStorage(server_.DatabaseUrl(), 1, &error);
    ASSERT_TRUE(other) << error;
    ASSERT_TRUE(other->DeletePlayer(gone.id));
    ASSERT_EQ(other->LinkAccount(kept.id, "acct-elsewhere", ""), server::LinkOutcome::Linked);
  }
  EXPECT_EQ(server_.Sync(gone, Session("P", 200), "phone", 2).status, 404);
  EXPECT_EQ(server_.Sync(gone, Session("P", 300), "phone", 3).status, 401);
  auto stored = server_.Sync(kept, Session("P", 200), "phone", 2);
  EXPECT_EQ(stored.status, 200) << stored.body;
  auto row = RowOf(kept);
  EXPECT_EQ(row["balance"], "200");
  EXPECT_EQ(row["userid"], "acct-elsewhere");
}

// Syncs arriving together are committed together; the sequence rule holds among them, whatever
// order they are applied in, and one device's syncs never hide another's.
TEST_P(SyncOrder, ConcurrentSyncsKeepEachDevicesNewest) {
  TestPlayer player = server_.Register();
  constexpr int kSyncs = 24;
  std::vector<std::thread> senders;
  std::vector<int> statuses(kSyncs * 2);
  for (int i = 0; i < kSyncs; ++i) {
    for (int device = 0; device < 2; ++device) {
      senders.emplace_back([&, i, device] {
        int sequence = device == 0 ? i + 1 : kSyncs - i;  // the second device's newest goes first
        statuses[i * 2 + device] =
            server_.Sync(player, Session("P", sequence * 10 + device), device == 0 ? "phone" : "tablet", sequence)
                .status;
      });
    }
  }
  for (auto& sender : senders) sender.join();
  for (int status : statuses) EXPECT_EQ(status, 200);
  // Each device's newest sync was stored; a later sync of the same device, older than it, is not.
  EXPECT_EQ(server_.Sync(player, Session("P", 1), "phone", kSyncs).status, 200);
  EXPECT_EQ(server_.Sync(player, Session("P", 2), "tablet", kSyncs).status, 200);
  std::string balance = RowOf(player)["balance"];
  EXPECT_TRUE(balance == std::to_string(kSyncs * 10) || balance == std::to_string(kSyncs * 10 + 1)) << balance;
  EXPECT_EQ(server_.Sync(player, Session("P", 777), "phone", kSyncs + 1).status, 200);
  EXPECT_EQ(RowOf(player)["balance"], "777");
}

TEST_P(SyncOrder, ASyncNeedsItsDeviceAndSequence) {
  TestPlayer player = server_.Register();
  ASSERT_EQ(server_.Sync(player, Session("P", 10), "d", 1).status, 200);
  std::string body = engine::json::Write(Session("P", 99));
  const std::vector<Headers> bad = {
      {},
      {{"X-Device", "d"}},
      {{"X-Sync-Seq", "5"}},
      {{"X-Device", "d"}, {"X-Sync-Seq", "abc"}},
      {{"X-Device", "d"}, {"X-Sync-Seq", "-4"}},
      {{"X-Device", "has space"}, {"X-Sync-Seq", "5"}},
      {{"X-Device", std::string(65, 'd')}, {"X-Sync-Seq", "5"}},
  };
  for (Headers headers : bad) {
    headers["Authorization"] = "Bearer " + player.token;
    auto reply = server_.Call("PATCH", "/usersession/" + player.Id(), body, headers);
    EXPECT_EQ(reply.status, 400) << reply.body;
    EXPECT_EQ(reply.json["success"], false);
  }
  EXPECT_EQ(RowOf(player)["balance"], "10");
}

TEST_P(Limits, BadBodiesGet4xxAndChangeNothing) {
  TestPlayer player = server_.Register();
  ASSERT_EQ(server_.Sync(player, Session("P", 10), "d", 1).status, 200);
  Headers headers = player.Auth();
  headers["X-Device"] = "d";
  auto session = Session("P", 20);
  session.userstats = std::string(70 * 1024, 's');
  std::string overLimit = engine::json::Write(session);
  struct Case {
    const char* name;
    std::string body;
    int status;
  };
  const std::vector<Case> cases = {
      {"over the body limit", overLimit, 413},
      {"not JSON", "<html>error</html>", 400},
      {"deeply nested", R"({"balance":"20","x":)" + std::string(200, '[') + std::string(200, ']') + "}", 400},
      {"negative balance", R"({"balance":"-20","appid":"15"})", 400},
      {"name over its cap", R"({"balance":"20","appid":"15","username":")" + std::string(100, 'n') + "\"}", 400},
      {"wrong type", R"({"balance":20,"appid":"15"})", 400},
  };
  int64_t sequence = 1;
  for (const auto& c : cases) {
    headers["X-Sync-Seq"] = std::to_string(++sequence);
    auto reply = server_.Call("PATCH", "/usersession/" + player.Id(), c.body, headers);
    EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
    EXPECT_EQ(reply.json["success"], false) << c.name;
  }
  EXPECT_EQ(RowOf(player)["balance"], "10");
  // The server still answers after all of it.
  EXPECT_EQ(server_.Sync(player, Session("P", 30), "d", ++sequence).status, 200);
}

// Fields that other clients read back hold only what a game writes there: each bad value is
// refused with a 400 naming its field, and what is stored stays as it was.
TEST_P(Limits, SessionFieldsOthersReadAreChecked) {
  TestPlayer player = server_.Register();
  auto good = Session("P", 10, "7");
  good.avatar_id = "-2";
  good.userstats = R"({"TRoundNo":12,"TBetAmt":500})";
  good._rewarddata = R"({"rank":999999,"Tab1":true})";
  good._rewardprevious = R"({"LevelToset":-1})";
  good._rewardsatus = R"({"task1":2})";
  good._dailybettask1 = "1969-12-31T19:00:00-05:00";
  good._activetask1 = "-1";
  good.wins = "9223372036854775807";
  ASSERT_EQ(server_.Sync(player, good, "d", 1).status, 200);
  using Session = online::UserSession;
  struct Case {
    const char* field;
    std::string Session::*member;
    std::string value;
  };
  const Case cases[] = {
      {"level", &Session::level, "abc"},
      {"level", &Session::level, "2147483647"},
      {"level", &Session::level, "-1"},
      {"level", &Session::level, "07"},
      {"avatar_id", &Session::avatar_id, "999999"},
      {"avatar_id", &Session::avatar_id, "-3"},
      {"avatar_id", &Session::avatar_id, "1.5"},
      {"wins", &Session::wins, "9223372036854775808"},
      {"gameplayedOffline", &Session::gameplayedOffline, "-5"},
      {"multibalance", &Session::multibalance, "lots"},
      {"_activetask1", &Session::_activetask1, "2147483648"},
      {"_dailybettask1", &Session::_dailybettask1, "yesterday"},
      {"_dailybettask1", &Session::_dailybettask1, "2024-03-04T18:00:00+23:00"},
      {"userstats", &Session::userstats, "not json {"},
      {"userstats", &Session::userstats, R"({"TRoundNo":"many"})"},
      {"userstats", &Session::userstats, "[1,2]"},
      {"_rewarddata", &Session::_rewarddata, R"({"Tab1":"yes"})"},
      {"_rewardprevious", &Session::_rewardprevious, "{"},
      {"_rewardsatus", &Session::_rewardsatus, R"({"task1":99999999999})"},
  };
  int64_t sequence = 1;
  for (const auto& c : cases) {
    Session bad = good;
    bad.balance = "999";
    bad.*(c.member) = c.value;
    auto reply = server_.Sync(player, bad, "d", ++sequence);
    EXPECT_EQ(reply.status, 400) << c.field << " = " << c.value << ": " << reply.body;
    EXPECT_EQ(reply.json["success"], false);
    EXPECT_NE(reply.json.value("message", "").find(std::string("\"") + c.field + "\""), std::string::npos)
        << c.field << " = " << c.value << ": " << reply.body;
  }
  auto row = RowOf(player);
  EXPECT_EQ(row["balance"], "10");
  EXPECT_EQ(row["level"], "7");
  EXPECT_EQ(row["avatar_id"], "-2");
  EXPECT_EQ(row["userstats"], good.userstats);
}

TEST_P(Limits, RegistrationRefusesAnotherGame) {
  EXPECT_EQ(server_.Call("POST", "/usercreate", R"({"username":"Guest","appid":"16"})").status, 400);
  EXPECT_EQ(server_.Call("POST", "/usercreate", "nonsense").status, 400);
}

// Registrations sent at once from one address stop at the setting, also for another server on
// the same database; another address still registers.
TEST_P(Limits, RegistrationsAreLimitedPerAddress) {
  constexpr int kAllowed = 5;
  constexpr int kAttempts = 40;
  LiveServer limited;
  limited.AddArguments({"--registrations-per-address", std::to_string(kAllowed)});
  std::string skip;
  bool started = limited.Start(GetParam(), kNow, &skip);
  if (!started && !skip.empty()) GTEST_SKIP() << skip;
  ASSERT_TRUE(started) << "pelmora-server did not start";
  std::vector<HttpReply> replies(kAttempts);
  std::latch ready(kAttempts);
  std::vector<std::thread> players;
  for (int i = 0; i < kAttempts; ++i) {
    players.emplace_back([&, i] {
      ready.arrive_and_wait();
      replies[i] = limited.Call("POST", "/usercreate", R"({"username":"Guest","appid":"15"})");
    });
  }
  for (auto& player : players) player.join();
  auto withStatus = [&](int status) {
    return std::count_if(replies.begin(), replies.end(), [status](const HttpReply& r) { return r.status == status; });
  };
  EXPECT_EQ(withStatus(200), kAllowed);
  EXPECT_EQ(withStatus(429), kAttempts - kAllowed);
  for (const auto& reply : replies) {
    if (reply.status == 429) {
      EXPECT_EQ(reply.json["success"], false) << reply.body;
    }
  }
  std::string body = R"({"username":"Guest","appid":"15"})";
  EXPECT_EQ(CallFrom("127.0.0.2", limited.Port(), "POST", "/usercreate", body).status, 200);

  ServerProcess second;
  std::string dir = MakeTempDir();
  ASSERT_TRUE(second.Start({"--data-dir", dir, "--database", limited.DatabaseUrl(), "--test-clock", "--now", kNow,
                            "--registrations-per-address", std::to_string(kAllowed)}));
  EXPECT_EQ(CallFrom("127.0.0.1", second.Port(), "POST", "/usercreate", body).status, 429);
  EXPECT_EQ(CallFrom("127.0.0.3", second.Port(), "POST", "/usercreate", body).status, 200);
  second.Stop();
  RemoveTree(dir);
}

INSTANTIATE_TEST_SUITE_P(Backends, SyncOrder, ::testing::Values("sqlite", "postgresql"));
INSTANTIATE_TEST_SUITE_P(Backends, Limits, ::testing::Values("sqlite", "postgresql"));

}  // namespace
}  // namespace servertest
