// Reading one tournament round back by its id, on both stores: the caller's own round as it stands
// (open: only what the player may see; closed: how it ended), another player's not at all.
#include "LiveTest.h"

namespace servertest {
namespace {

using engine::json::Json;

class TournamentRoundRead : public LiveTest {
 protected:
  HttpReply Read(const TestPlayer& player, const std::string& id) {
    return server_.Call("GET", "/tournament/rounds/" + id, "", player.Auth());
  }
  static std::string IdOf(const Json& round) { return std::to_string(round["id"].get<int64_t>()); }
};

TEST_P(TournamentRoundRead, TheCallerReadsTheirOwnRoundOpenAndClosed) {
  TestPlayer player = server_.Register();
  auto started = server_.Call("POST", "/tournament/rounds", R"({"game":"ddb","stake":200,"multiplier":2})", player.Auth());
  ASSERT_EQ(started.status, 200) << started.body;

  auto open = Read(player, IdOf(started.json));
  ASSERT_EQ(open.status, 200) << open.body;
  EXPECT_EQ(open.json, started.json) << "an open round reads as it was dealt";
  EXPECT_EQ(open.json["state"], "open");
  EXPECT_TRUE(open.json["final"].empty()) << "nothing unseen is shown";

  auto ended = server_.Call("POST", "/tournament/rounds/" + IdOf(started.json) + "/act", R"({"hold":[1,4]})",
                            player.Auth());
  ASSERT_EQ(ended.status, 200) << ended.body;
  auto closed = Read(player, IdOf(started.json));
  ASSERT_EQ(closed.status, 200) << closed.body;
  EXPECT_EQ(closed.json, ended.json) << "a closed round reads as its action answered";
  EXPECT_EQ(closed.json["state"], "closed");
  EXPECT_EQ(closed.json["hold"], (std::vector<int>{1, 4}));
  EXPECT_EQ(closed.json["final"].size(), 5u);
}

TEST_P(TournamentRoundRead, NoOtherRoundIsShown) {
  TestPlayer player = server_.Register();
  TestPlayer other = server_.Register();
  auto started = server_.Call("POST", "/tournament/rounds", R"({"game":"jacks","stake":100,"multiplier":1})", player.Auth());
  ASSERT_EQ(started.status, 200) << started.body;
  const struct {
    const char* why;
    const TestPlayer* by;
    std::string id;
    int status;
  } cases[] = {
      {"another player's round", &other, IdOf(started.json), 404},
      {"no such round", &player, "987654", 404},
      {"an id that is no number", &player, "1x", 404},
      {"an id of nothing", &player, "0", 404},
      {"no token", nullptr, IdOf(started.json), 401},
  };
  for (const auto& row : cases) {
    auto reply = server_.Call("GET", "/tournament/rounds/" + row.id, "", row.by ? row.by->Auth() : Headers{});
    EXPECT_EQ(reply.status, row.status) << row.why << ": " << reply.body;
    EXPECT_EQ(reply.json["success"], false) << row.why;
    EXPECT_FALSE(reply.json.contains("dealt")) << row.why;
  }
  EXPECT_EQ(server_.Call("GET", "/tournament/rounds/open", "", player.Auth()).status, 200)
      << "the open route is still its own";
}

INSTANTIATE_TEST_SUITE_P(Backends, TournamentRoundRead, ::testing::Values("sqlite", "postgresql"));

}  // namespace
}  // namespace servertest
