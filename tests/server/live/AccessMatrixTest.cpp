// The access matrix: every route called with no token, a malformed token, another player's
// token and the player's own token. Each cell has its status, and no cell but "own" changes
// anything of the player.
#include <array>
#include <functional>

#include "LiveTest.h"

namespace servertest {
namespace {

// The values index kColumnNames, Row::expected and callers alike, so a new or moved column must be
// changed in all of them together.
enum Column { kNone, kMalformed, kOther, kOwn };
const char* const kColumnNames[] = {"no token", "malformed token", "other player's token", "own token"};

// One route of the matrix. The call takes only the caller's headers, so the same request goes out
// in every column and a differing status comes from who is asking.
struct Row {
  const char* route;
  std::function<HttpReply(const Headers&)> call;
  std::array<int, 4> expected;
};

class AccessMatrix : public LiveTest {
 protected:
  // Everything of the victim that a route could change, as answer texts.
  std::string VictimState(const TestPlayer& victim) {
    // The last two reads carry the victim's token because those routes refuse other callers. That
    // token must therefore still work whenever a snapshot is taken.
    return server_.Call("GET", "/otherplayer/15/" + victim.Id()).body +
           server_.Call("GET", "/feedbackhistory/15/" + victim.Id(), "", victim.Auth()).body +
           server_.Call("GET", "/sendgift/15/acct-victim", "", victim.Auth()).body;
  }
};

TEST_P(AccessMatrix, EveryRouteChecksWhoIsCalling) {
  TestPlayer victim = SignedIn("acct-victim");
  TestPlayer other = SignedIn("acct-other");
  // Gives the victim a stored session under sequence number 1, so a wrongly accepted write has
  // something to change.
  ASSERT_EQ(server_.Sync(victim, Session("Victim", 777), "v", 1).status, 200);
  online::Gift toVictim;
  toVictim.giftname = "coins";
  toVictim.giftfrom = "acct-other";
  toVictim.giftto = "acct-victim";
  auto gift = server_.Call("POST", "/creategift", engine::json::Write(toVictim), other.Auth());
  ASSERT_EQ(gift.status, 200) << gift.body;
  // Taken after the gift is created, so the setup itself does not count as a change to the other
  // player.
  engine::json::Json otherBefore = RowOf(other);
  // The other player sent this gift, yet the matrix expects 403 for that token: having sent a gift
  // gives no right to patch it.
  std::string giftPath = "/giftpatch/" + std::to_string(gift.json["giftid"].get<int>());

  // Incremented before use and shared by all callers: the four syncs carry 11, 12, 13 and 14,
  // above the 1 used in the setup.
  int64_t sequence = 10;
  auto sync = [&](const Headers& auth) {
    Headers headers = auth;
    headers["X-Device"] = "v";
    headers["X-Sync-Seq"] = std::to_string(++sequence);
    return server_.Call("PATCH", "/usersession/" + victim.Id(), engine::json::Write(Session("Hijacked", 1)), headers);
  };
  // Every column gets a valid ID token for the victim's account, so the two 401 results come from
  // the bearer token alone.
  auto signIn = [&](const Headers& auth) {
    Headers headers = auth;
    headers["X-Id-Token"] = server_.IdToken("acct-victim", Seconds(kNow));
    return server_.Call("GET", "/useremaillogin/15/acct-victim", "", headers);
  };
  online::FeedbackPayload feedback{"15", victim.Id(), "Victim", "a message in the victim's name", "", "", "1", ""};
  online::Gift fromVictim = toVictim;
  fromVictim.giftfrom = "acct-victim";
  fromVictim.giftto = "acct-other";
  // The path is captured by value because the returned lambda outlives this parameter; the rest is
  // captured by reference and lives until the test ends.
  auto get = [&](std::string path) { return [&, path](const Headers& h) { return server_.Call("GET", path, "", h); }; };

  // Order matters: DELETE usersession stays last, since its own-token call succeeds on the victim
  // whom the other rows still read and write.
  const std::vector<Row> rows = {
      {"PATCH usersession", sync, {401, 401, 403, 200}},
      // The ID token proves the account; the bearer token only names the calling device.
      {"GET useremaillogin", signIn, {401, 401, 200, 200}},
      {"POST feedback",
       [&](const Headers& h) { return server_.Call("POST", "/feedback", engine::json::Write(feedback), h); },
       {401, 401, 403, 200}},
      {"GET feedbackhistory", get("/feedbackhistory/15/" + victim.Id()), {401, 401, 403, 200}},
      {"GET sendgift", get("/sendgift/15/acct-victim"), {401, 401, 403, 200}},
      {"POST creategift",
       [&](const Headers& h) { return server_.Call("POST", "/creategift", engine::json::Write(fromVictim), h); },
       {401, 401, 403, 200}},
      {"PATCH giftpatch", [&](const Headers& h) { return server_.Call("PATCH", giftPath, "", h); }, {401, 401, 403, 200}},
      {"POST usercreate",
       [&](const Headers& h) { return server_.Call("POST", "/usercreate", R"({"username":"Guest","appid":"15"})", h); },
       {200, 200, 200, 200}},
      {"GET userleaderboard", get("/userleaderboard/15/" + victim.Id()), {200, 200, 200, 200}},
      {"GET otherplayer", get("/otherplayer/15/" + victim.Id()), {200, 200, 200, 200}},
      {"GET health", get("/health"), {200, 200, 200, 200}},
      {"GET version", get("/version"), {200, 200, 200, 200}},
      {"DELETE usersession",
       [&](const Headers& h) { return server_.Call("DELETE", "/usersession/" + victim.Id(), "", h); },
       {401, 401, 403, 200}},
  };
  const std::array<Headers, 4> callers = {
      Headers{},
      Headers{{"Authorization", "Bearer not-a-token"}},
      other.Auth(),
      victim.Auth(),
  };

  for (const auto& row : rows) {
    // Read anew for each row, because the previous row's own-token call may have changed the
    // victim.
    std::string before = VictimState(victim);
    // The own token is left out here and tried afterwards, so these three callers are compared
    // with an unchanged snapshot.
    for (int column : {kNone, kMalformed, kOther}) {
      auto reply = row.call(callers[column]);
      EXPECT_EQ(reply.status, row.expected[column]) << row.route << " with " << kColumnNames[column] << ": " << reply.body;
      EXPECT_TRUE(reply.json.is_object() && reply.json.contains("success")) << row.route << ": " << reply.body;
      if (reply.status >= 400) {
        EXPECT_EQ(reply.json["success"], false) << row.route;
      }
      // Sign-in is exempt because another player's token with the victim's ID token is a permitted
      // call there. The text must equal the row's route exactly.
      if (std::string(row.route) != "GET useremaillogin") {
        EXPECT_EQ(VictimState(victim), before) << row.route << " with " << kColumnNames[column] << " changed the victim";
      }
    }
    auto own = row.call(callers[kOwn]);
    EXPECT_EQ(own.status, row.expected[kOwn]) << row.route << " with own token: " << own.body;
  }
  // The victim's own calls never touched the other player.
  EXPECT_EQ(RowOf(other), otherBefore);
}

TEST_P(AccessMatrix, AuthorizationMustBeABearerToken) {
  TestPlayer player = server_.Register();
  // In turn: another scheme, the token without a scheme, the right token with one character too
  // many, a made-up token and an empty one.
  for (const std::string& header : {std::string("Basic ") + player.token, player.token, "Bearer " + player.token + "x",
                                    "Bearer " + std::string(64, 'g'), std::string("Bearer ")}) {
    Headers headers{{"Authorization", header}, {"X-Device", "d"}, {"X-Sync-Seq", "1"}};
    auto reply = server_.Call("PATCH", "/usersession/" + player.Id(), engine::json::Write(Session("X", 5)), headers);
    EXPECT_EQ(reply.status, 401) << header;
  }
  // The player's board is still empty, so none of the refused syncs stored its session.
  EXPECT_EQ(server_.Call("GET", "/userleaderboard/15/" + player.Id()).json["payload"].size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Backends, AccessMatrix, ::testing::Values("sqlite", "postgresql"));

}  // namespace
}  // namespace servertest
