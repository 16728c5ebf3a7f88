// Every route against the real server: answers, keys and their order, the weekly ranking at a
// fixed now, sign-in restore and linking, the conversation, gifts and deletion.
#include <regex>

#include "LiveTest.h"
#include "server/Storage.h"

namespace servertest {

// Walks the object in its own iteration order, so comparing the result checks the order of the
// keys as well as their presence. The registration test relies on this: it expects "balance"
// before "avatar_id", which a map sorted by key would not give.
std::vector<std::string> Keys(const engine::json::Json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

namespace {

// The row other players may see, shared by the /otherplayer and /userleaderboard checks. The
// comparison is exact and ordered, so a key added to either answer, such as a token, fails the
// tests until it is listed here at its place.
const std::vector<std::string> kPublicRowKeys = {
    "appid",     "balance",          "userstats", "gameplayedOffline", "losecount",          "ddnq",
    "foldcount", "bonusplay",        "bonusfold", "gameplayedonline",  "gameplayedpractice", "id",
    "level",     "login_count",      "userid",    "username",          "wins",               "avatar_id",
    "multibalance"};

// Sends the same body twice and expects two different ids and tokens: neither the name nor the app
// id identifies a player, so a repeated registration makes a new one.
TEST_P(LiveTest, RegistrationAnswersAnIdAndASecretToken) {
  auto first = server_.Call("POST", "/usercreate", R"({"username":"Guest","appid":"15"})");
  auto second = server_.Call("POST", "/usercreate", R"({"username":"Guest","appid":"15"})");
  ASSERT_EQ(first.status, 200) << first.body;
  EXPECT_EQ(Keys(first.json), (std::vector<std::string>{"message", "payload", "success"}));
  EXPECT_TRUE(first.json["success"].get<bool>());
  auto payload = first.json["payload"];
  auto keys = Keys(payload);
  ASSERT_EQ(keys.size(), 41u);  // 48 keys less the 7 never written, plus "token"
  // Pins the order at both ends only, the first four keys here and "token" as the last; the keys
  // between them are held just by the count above.
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 4),
            (std::vector<std::string>{"balance", "userstats", "avatar_id", "id"}));
  EXPECT_EQ(keys.back(), "token");
  // regex_match has to match the whole string, so the token is exactly 64 lowercase hex digits,
  // with nothing before or after them.
  EXPECT_TRUE(std::regex_match(payload["token"].get<std::string>(), std::regex("[0-9a-f]{64}")));
  EXPECT_NE(payload["id"], second.json["payload"]["id"]);
  EXPECT_NE(payload["token"], second.json["payload"]["token"]);
}

TEST_P(LiveTest, SyncIsReadBackAsThePublicRow) {
  TestPlayer player = server_.Register();
  auto session = Session("Guest7", 1250000, "14");
  session.userstats = R"({"RewardNo":3})";
  session.avatar_id = "2";
  session.wins = "40";
  ASSERT_EQ(server_.Sync(player, session, "device-a", 1).status, 200);

  // Called without the player's Auth headers: reading another player's row takes no token.
  auto reply = server_.Call("GET", "/otherplayer/15/" + player.Id());
  ASSERT_EQ(reply.status, 200) << reply.body;
  EXPECT_EQ(Keys(reply.json), (std::vector<std::string>{"message", "payload", "success", "timeleft"}));
  // The message holds the player's rank of the week as a string. This is the one player who has
  // synced, so the rank is 1; a player with no sync this week gets "0".
  EXPECT_EQ(reply.json["message"], "1");
  // Despite its name, "timeleft" carries the start of the current week, not a remaining time; the
  // Monday test sees it move to the new Monday at midnight.
  EXPECT_EQ(reply.json["timeleft"], kWeekStart);
  auto row = reply.json["payload"];
  EXPECT_EQ(Keys(row), kPublicRowKeys);
  // The balance is given to Session as a number but travels and comes back as a string, so the
  // comparison must be with text.
  EXPECT_EQ(row["balance"], "1250000");
  EXPECT_EQ(row["level"], "14");
  EXPECT_EQ(row["username"], "Guest7");
  EXPECT_EQ(row["userstats"], R"({"RewardNo":3})");
  EXPECT_EQ(row["id"], player.id);
  EXPECT_EQ(row["userid"], "");  // a guest: the sync's claimed "userid" links nothing
}

// Two different failures: a well-formed id that no player has is a 404, while an id that is not a
// number is refused as a bad request with 400.
TEST_P(LiveTest, OtherPlayerOfAnUnknownIdIsNotFound) {
  auto reply = server_.Call("GET", "/otherplayer/15/999999");
  EXPECT_EQ(reply.status, 404);
  EXPECT_EQ(reply.json["success"], false);
  EXPECT_EQ(server_.Call("GET", "/otherplayer/15/abc").status, 400);
}

// A and C tie at 5000 and A syncs first, so the expected order is B, A, C. The fourth player
// registers but never syncs, which keeps it off the board.
TEST_P(LiveTest, WeeklyRankingOrdersByBalanceThenEarlierSync) {
  TestPlayer a = server_.Register(), b = server_.Register(), c = server_.Register(), idle = server_.Register();
  ASSERT_EQ(server_.Sync(a, Session("A", 5000), "d", 1).status, 200);
  ASSERT_EQ(server_.Sync(b, Session("B", 9000), "d", 1).status, 200);
  ASSERT_EQ(server_.Sync(c, Session("C", 5000), "d", 1).status, 200);

  auto board = server_.Call("GET", "/userleaderboard/15/" + c.Id());
  ASSERT_EQ(board.status, 200) << board.body;
  EXPECT_EQ(Keys(board.json), (std::vector<std::string>{"message", "payload", "success", "timeleft"}));
  // Stops the test on a wrong size before the rows are indexed. Exactly three also means that the
  // test needs a database without synced players from elsewhere.
  ASSERT_EQ(board.json["payload"].size(), 3u);
  EXPECT_EQ(board.json["payload"][0]["username"], "B");
  EXPECT_EQ(board.json["payload"][1]["username"], "A");
  EXPECT_EQ(board.json["payload"][2]["username"], "C");
  EXPECT_EQ(Keys(board.json["payload"][0]), kPublicRowKeys);
  // The rank belongs to the player named in the path, here C in third place, not to the first row
  // of the list.
  EXPECT_EQ(board.json["message"], "3");
  EXPECT_EQ(board.json["timeleft"], kWeekStart);
  // A player without a sync and an id that does not exist are answered alike, with rank "0" rather
  // than an error.
  EXPECT_EQ(server_.Call("GET", "/userleaderboard/15/" + idle.Id()).json["message"], "0");
  EXPECT_EQ(server_.Call("GET", "/userleaderboard/15/424242").json["message"], "0");
}

TEST_P(LiveTest, TheWeekTurnsOverAtMondayMidnightUtc) {
  TestPlayer a = server_.Register(), b = server_.Register();
  ASSERT_EQ(server_.Sync(a, Session("A", 5000), "d", 1).status, 200);

  // Restarting with another fixed time moves the clock while the database stays, so A's sync from
  // before the restart still counts two seconds before the week ends.
  ASSERT_TRUE(server_.Restart("2024-03-10T23:59:58Z"));  // Sunday: still the same week
  auto sunday = server_.Call("GET", "/userleaderboard/15/" + a.Id());
  EXPECT_EQ(sunday.json["timeleft"], kWeekStart);
  EXPECT_EQ(sunday.json["payload"].size(), 1u);

  ASSERT_TRUE(server_.Restart("2024-03-11T00:00:00Z"));  // Monday 00:00 UTC: a new, empty week
  auto monday = server_.Call("GET", "/userleaderboard/15/" + a.Id());
  EXPECT_EQ(monday.json["timeleft"], "2024-03-11T00:00:00+00:00");
  EXPECT_EQ(monday.json["payload"].size(), 0u);
  EXPECT_EQ(monday.json["message"], "0");
  // The player's row can still be read in the new week; only its rank falls back to "0".
  EXPECT_EQ(server_.Call("GET", "/otherplayer/15/" + a.Id()).json["message"], "0");

  // A balance of 10 is enough for first place, because A's 5000 was synced in the old week and no
  // longer competes.
  ASSERT_EQ(server_.Sync(b, Session("B", 10), "d", 1).status, 200);
  auto after = server_.Call("GET", "/userleaderboard/15/" + b.Id());
  ASSERT_EQ(after.json["payload"].size(), 1u);
  EXPECT_EQ(after.json["payload"][0]["username"], "B");
  EXPECT_EQ(after.json["message"], "1");
}

TEST_P(LiveTest, LeaderboardAnswersTheTopHundredAndTheCallersRankBeyondIt) {
  std::vector<TestPlayer> players;
  for (int i = 0; i < 102; ++i) {
    players.push_back(server_.Register());
    // Balances fall by one per player, from 100000 for P0 to 99899 for P101. Without ties, the
    // number in the name is the rank less one.
    ASSERT_EQ(server_.Sync(players.back(), Session("P" + std::to_string(i), 100000 - i), "d", 1).status, 200);
  }
  auto board = server_.Call("GET", "/userleaderboard/15/" + players.back().Id());
  ASSERT_EQ(board.json["payload"].size(), 100u);
  EXPECT_EQ(board.json["payload"][0]["username"], "P0");
  EXPECT_EQ(board.json["payload"][99]["username"], "P99");
  // The caller is P101, two places below the last listed row P99, yet its rank is still counted
  // over all 102 players.
  EXPECT_EQ(board.json["message"], "102");
}

TEST_P(LiveTest, SignInRestoresAKnownAccountAndLinksAnUnknownOne) {
  TestPlayer first = server_.Register();
  ASSERT_EQ(server_.Sync(first, Session("Guest1", 1250000, "14"), "phone", 1).status, 200);
  Headers headers = first.Auth();
  headers["X-Id-Token"] = server_.IdToken("sub-123", Seconds(kNow));
  // The account stands in the path and must be backed by the X-Id-Token header; the Auth headers
  // tell which player to link it to.
  auto unknown = server_.Call("GET", "/useremaillogin/15/sub-123", "", headers);
  ASSERT_EQ(unknown.status, 200) << unknown.body;
  EXPECT_EQ(unknown.json["success"], false);  // new to the server: the game pays its reward
  // The link is made although "success" is false: that flag only tells whether the account was
  // known before this call.
  EXPECT_EQ(RowOf(first)["userid"], "sub-123");

  // The tablet starts as a player of its own. Signing in with the linked account answers with the
  // first player's profile and a fresh token, so the tablet must use that id and token from then
  // on.
  TestPlayer tablet = server_.Register();
  headers = tablet.Auth();
  headers["X-Id-Token"] = server_.IdToken("sub-123", Seconds(kNow));
  headers["X-Device"] = "tablet";
  auto known = server_.Call("GET", "/useremaillogin/15/sub-123", "", headers);
  ASSERT_EQ(known.status, 200) << known.body;
  EXPECT_EQ(known.json["success"], true);
  auto profile = known.json["payload"];
  EXPECT_EQ(profile["id"], first.id);
  EXPECT_EQ(profile["balance"], "1250000");
  EXPECT_EQ(profile["level"], "14");
  EXPECT_EQ(profile["userid"], "sub-123");
  std::string tabletToken = profile["token"];
  EXPECT_NE(tabletToken, first.token);

  // Both devices now hold a valid token for the account's player.
  TestPlayer onTablet{first.id, tabletToken};
  // Sequences are counted per device: the tablet starts at 1 although the phone has used 1
  // already. Both syncs are taken, and the later one, the phone's 1400000, is what remains.
  EXPECT_EQ(server_.Sync(onTablet, Session("Guest1", 1300000), "tablet", 1).status, 200);
  EXPECT_EQ(server_.Sync(first, Session("Guest1", 1400000), "phone", 2).status, 200);
  EXPECT_EQ(RowOf(first)["balance"], "1400000");
  EXPECT_EQ(RowOf(first)["userid"], "sub-123");
}

// An id token that is good for another account gives 403, one that cannot be read gives 401. The
// last check makes sure that neither attempt linked the player.
TEST_P(LiveTest, SignInRefusesAnIdTokenOfAnotherAccountThanThePath) {
  TestPlayer player = server_.Register();
  Headers headers = player.Auth();
  headers["X-Id-Token"] = server_.IdToken("sub-a", Seconds(kNow));
  EXPECT_EQ(server_.Call("GET", "/useremaillogin/15/sub-b", "", headers).status, 403);
  headers["X-Id-Token"] = "not.a.token";
  EXPECT_EQ(server_.Call("GET", "/useremaillogin/15/sub-a", "", headers).status, 401);
  EXPECT_EQ(RowOf(player)["userid"], "");
}

TEST_P(LiveTest, ConversationIsAnsweredOldestFirstWithTheOperatorsAnswers) {
  TestPlayer player = server_.Register();
  auto post = [&](const std::string& text) {
    // The values are positional; the seventh, "1", comes back as "messagetype" and marks a message
    // from the player.
    online::FeedbackPayload message{"15", player.Id(), "Guest1", text, "", "desktop", "1", ""};
    return server_.Call("POST", "/feedback", engine::json::Write(message), player.Auth());
  };
  ASSERT_EQ(post("first message here").status, 200);
  {
    // The operator's side is a storage call; the console comes later.
    std::string error;
    // Opens the server's own database next to the running server; the block closes this storage
    // before the second message is posted.
    auto storage = server::OpenStorage(server_.DatabaseUrl(), 1, &error);
    ASSERT_TRUE(storage) << error;
    ASSERT_TRUE(storage->AddOperatorMessage(player.id, "thanks, we look into it", 0));
  }
  ASSERT_EQ(post("second message here").status, 200);

  auto history = server_.Call("GET", "/feedbackhistory/15/" + player.Id(), "", player.Auth());
  ASSERT_EQ(history.status, 200) << history.body;
  EXPECT_EQ(Keys(history.json), (std::vector<std::string>{"message", "payload", "success"}));
  auto messages = history.json["payload"];
  ASSERT_EQ(messages.size(), 3u);
  // "round" is the optional attached round; the history leaves it empty (the operator sees it).
  EXPECT_EQ(Keys(messages[0]), (std::vector<std::string>{"appid", "userid", "name", "message", "location",
                                                         "language", "messagetype", "round"}));
  EXPECT_EQ(messages[0]["round"], "");
  EXPECT_EQ(messages[0]["message"], "first message here");
  EXPECT_EQ(messages[0]["messagetype"], "1");
  EXPECT_EQ(messages[1]["message"], "thanks, we look into it");
  // Type "2" marks the operator's side. Its place between the two player messages shows that both
  // sides are merged into one sequence.
  EXPECT_EQ(messages[1]["messagetype"], "2");
  EXPECT_EQ(messages[2]["messagetype"], "1");
  EXPECT_EQ(messages[2]["userid"], player.Id());
}

// The request carries the player's own valid token, so the 400 is for the message type "2" alone,
// and nothing may be stored.
TEST_P(LiveTest, FeedbackCannotBeSentAsTheOperator) {
  TestPlayer player = server_.Register();
  online::FeedbackPayload message{"15", player.Id(), "Guest1", "pretending to be staff", "", "", "2", ""};
  EXPECT_EQ(server_.Call("POST", "/feedback", engine::json::Write(message), player.Auth()).status, 400);
  auto history = server_.Call("GET", "/feedbackhistory/15/" + player.Id(), "", player.Auth());
  EXPECT_EQ(history.json["payload"].size(), 0u);
}

TEST_P(LiveTest, GiftsAreListedUnconsumedForTheReceiverAndConsumedOnce) {
  // Gifts are addressed by account, not by player id, so both players must be signed in first.
  TestPlayer sender = SignedIn("acct-sender");
  TestPlayer receiver = SignedIn("acct-receiver");
  online::Gift gift;
  gift.giftname = "coins";
  gift.from_username = "Sender";
  gift.giftfrom = "acct-sender";
  gift.giftto = "acct-receiver";
  auto created = server_.Call("POST", "/creategift", engine::json::Write(gift), sender.Auth());
  ASSERT_EQ(created.status, 200) << created.body;
  // Reuses the same object for a second gift. The first left "gifttype" unset, and the list below
  // reads it back as 1.
  gift.giftname = "spin";
  gift.gifttype = 2;
  ASSERT_EQ(server_.Call("POST", "/creategift", engine::json::Write(gift), sender.Auth()).status, 200);

  auto listed = server_.Call("GET", "/sendgift/15/acct-receiver", "", receiver.Auth());
  ASSERT_EQ(listed.status, 200) << listed.body;
  EXPECT_EQ(Keys(listed.json), (std::vector<std::string>{"message", "payload", "success"}));
  ASSERT_EQ(listed.json["payload"].size(), 2u);
  EXPECT_EQ(listed.json["payload"][0]["giftname"], "spin");  // newest first
  auto first = listed.json["payload"][1];
  EXPECT_EQ(Keys(first), (std::vector<std::string>{"appid", "from_username", "giftfrom", "giftid", "giftname",
                                                   "giftto", "gifttype"}));
  EXPECT_EQ(first["giftname"], "coins");
  EXPECT_EQ(first["gifttype"], 1);
  // The server assigns the gift id and returns it at the top level of the creation answer, not
  // inside a payload.
  EXPECT_EQ(first["giftid"], created.json["giftid"]);

  std::string consume = "/giftpatch/" + std::to_string(first["giftid"].get<int>());
  EXPECT_EQ(server_.Call("PATCH", consume, "", receiver.Auth()).status, 200);
  // A repeated consumption is a 409, so a client can tell it from the first, which alone gets 200,
  // and from an unknown gift's 404.
  EXPECT_EQ(server_.Call("PATCH", consume, "", receiver.Auth()).status, 409);
  EXPECT_EQ(server_.Call("PATCH", "/giftpatch/999999", "", receiver.Auth()).status, 404);
  auto after = server_.Call("GET", "/sendgift/15/acct-receiver", "", receiver.Auth());
  ASSERT_EQ(after.json["payload"].size(), 1u);
  EXPECT_EQ(after.json["payload"][0]["giftname"], "spin");
}

TEST_P(LiveTest, DeletionRemovesThePlayerAndRevokesItsTokens) {
  TestPlayer player = server_.Register();
  ASSERT_EQ(server_.Sync(player, Session("Gone", 700), "d", 1).status, 200);
  auto deleted = server_.Call("DELETE", "/usersession/" + player.Id(), "", player.Auth());
  ASSERT_EQ(deleted.status, 200) << deleted.body;
  EXPECT_EQ(server_.Call("GET", "/otherplayer/15/" + player.Id()).status, 404);
  // Sequence 2 is newer than the stored 1, so the sync is not refused for its order: the 401 shows
  // that the token died with the player.
  EXPECT_EQ(server_.Sync(player, Session("Gone", 800), "d", 2).status, 401);
  EXPECT_EQ(server_.Call("GET", "/userleaderboard/15/" + player.Id()).json["payload"].size(), 0u);
}

TEST_P(LiveTest, HealthAndVersionAnswer) {
  auto health = server_.Call("GET", "/health");
  EXPECT_EQ(health.status, 200);
  EXPECT_EQ(health.json["success"], true);
  auto version = server_.Call("GET", "/version");
  EXPECT_EQ(version.status, 200);
  EXPECT_TRUE(std::regex_match(version.json["message"].get<std::string>(), std::regex(R"(\d+\.\d+\.\d+)")));
  // An unknown route also answers with the JSON envelope, so clients can read "success" from this
  // 404 too.
  auto missing = server_.Call("GET", "/nosuchroute");
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.json["success"], false);
}

}  // namespace

// Runs each test of this suite once per backend; the string reaches the fixture through
// GetParam(). Expectations here must therefore hold for both databases.
INSTANTIATE_TEST_SUITE_P(Backends, LiveTest, ::testing::Values("sqlite", "postgresql"));

}  // namespace servertest
