// The operator console's routes against the real server: sign-in with the hashed password and
// its rate limits per address and per name, also under guesses sent at once, the session
// cookie, every /admin/api/ route refused without a session, with an expired one and with a
// forged CSRF token, a session known to every server of the database and stored as hashes only,
// the operator's answers reaching the player, threads that name the sender by the stored
// account, the synced balance beside the tournament stack, the mark on a balance that grew
// faster than play pays, and a player taken off the weekly ranking on every server, with the
// console's log.
#include <httplib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <latch>
#include <limits>
#include <thread>

#include "LiveTest.h"
#include "LoopbackClient.h"
#include "records/RewardRecords.h"
#include "server/AdminConsole.h"
#include "server/BalanceBound.h"
#include "server/OperatorPassword.h"
#include "server/RequestBody.h"

namespace servertest {
namespace {

constexpr const char* kOperator = "ops";
constexpr const char* kPassword = "a long operator password";
// Taken from the server's own constants, so the tests that use them follow a change of the limits.
constexpr int kMaxFailures = server::AdminConsole::kMaxFailures;
constexpr int kMaxNameFailures = server::AdminConsole::kMaxNameFailures;

// What a signed-in operator's browser holds. The cookie names the session and the token proves
// that the request was meant, so Auth() sends both.
struct OperatorSession {
  std::string cookie;  // "pelmora_operator=..."
  std::string csrf;
  Headers Auth() const { return {{"Cookie", cookie}, {"X-CSRF-Token", csrf}}; }
};

// Starts a server with the console on, the hash made with few iterations to keep tests fast.
void TurnConsoleOn(LiveServer& server, int sessionSeconds = 1800, int hashIterations = 1000) {
  // These are command-line arguments of the server process, so this has to run before the server
  // starts.
  server.AddArguments({"--operator-name", kOperator, "--operator-password-hash",
                       *server::HashOperatorPassword(kPassword, hashIterations), "--operator-session-seconds",
                       std::to_string(sessionSeconds)});
}

std::string SignInBody(const std::string& name, const std::string& password) {
  return engine::json::Json{{"name", name}, {"password", password}}.dump();
}

// Returns the raw result because the tests read the Set-Cookie header. The result is empty when
// the server gave no answer, so it must be tested before use where that can happen.
httplib::Result SignInRaw(LiveServer& server, const std::string& name, const std::string& password) {
  httplib::Client client("127.0.0.1", server.Port());
  return client.Post("/admin/api/signin", SignInBody(name, password), "application/json");
}

// Sends from the given loopback address, so one machine can act as several clients towards the
// per-address limit.
int SignInFrom(LiveServer& server, const std::string& address, const std::string& name, const std::string& password) {
  return CallFrom(address, server.Port(), "POST", "/admin/api/signin", SignInBody(name, password)).status;
}

OperatorSession SignIn(LiveServer& server) {
  auto reply = SignInRaw(server, kOperator, kPassword);
  EXPECT_TRUE(reply && reply->status == 200) << (reply ? reply->body : "no answer");
  // Without an answer the session stays empty, and the requests made with it are then refused
  // instead of the test crashing here.
  if (!reply) return {};
  std::string setCookie = reply->get_header_value("Set-Cookie");
  // Keeps only the name and value: "pelmora_operator=abc; HttpOnly" becomes
  // "pelmora_operator=abc". The CSRF token comes in the body, not in the cookie.
  return {setCookie.substr(0, setCookie.find(';')), engine::json::Json::parse(reply->body)["csrf"]};
}

class Console : public LiveTest {
 protected:
  void SetUp() override {
    // The arguments go in before the base class starts the server with them.
    TurnConsoleOn(server_);
    LiveTest::SetUp();
  }

  // A player who wrote from the game.
  TestPlayer Writer(const std::string& text) {
    TestPlayer player = server_.Register();
    online::FeedbackPayload feedback{"15", player.Id(), "Guest", text, "", "", "1", ""};
    EXPECT_EQ(server_.Call("POST", "/feedback", engine::json::Write(feedback), player.Auth()).status, 200);
    return player;
  }

  struct Route {
    std::string method;
    std::string path;
    std::string body;
  };
  std::vector<Route> ProtectedRoutes(const TestPlayer& player) {
    std::string id = player.Id();
    return {{"POST", "/admin/api/signout", ""},
            {"GET", "/admin/api/session", ""},
            {"GET", "/admin/api/conversations", ""},
            {"GET", "/admin/api/conversations/" + id, ""},
            {"POST", "/admin/api/conversations/" + id, R"({"message":"a forged operator answer"})"},
            {"GET", "/admin/api/players?q=" + id, ""},
            {"GET", "/admin/api/players/" + id, ""},
            {"POST", "/admin/api/players/" + id + "/ranking", R"({"ranked":true})"},
            {"GET", "/admin/api/log", ""},
            {"DELETE", "/admin/api/players/" + id, ""},
            {"GET", "/admin/api/leaderboard", ""},
            {"GET", "/admin/api/activity", ""}};
  }
};

TEST_P(Console, SignInSetsAStrictHttpOnlyCookie) {
  auto reply = SignInRaw(server_, kOperator, kPassword);
  ASSERT_EQ(reply->status, 200) << reply->body;
  std::string cookie = reply->get_header_value("Set-Cookie");
  // rfind from position 0 matches only at the start, so this is a prefix check.
  EXPECT_EQ(cookie.rfind("pelmora_operator=", 0), 0u) << cookie;
  EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
  EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos);
  EXPECT_NE(cookie.find("Path=/admin"), std::string::npos);
  EXPECT_EQ(cookie.find("Secure"), std::string::npos);  // plain HTTP here
  EXPECT_EQ(reply->body.find(kPassword), std::string::npos);

  // A wrong password, an unknown name with the right password, and nothing at all give the same
  // 401, so the status does not tell which part was wrong. Three failures stay below the address
  // limit, which would answer 429.
  for (auto [name, password] :
       {std::pair{"ops", "wrong password"}, std::pair{"someone", kPassword}, std::pair{"", ""}}) {
    EXPECT_EQ(SignInRaw(server_, name, password)->status, 401) << name;
  }
  // A body that cannot be read is a 400, told apart from a failed sign-in.
  EXPECT_EQ(server_.Call("POST", "/admin/api/signin", "not json").status, 400);
}

TEST_P(Console, FailedSignInsAreLimitedPerAddress) {
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SignInRaw(server_, kOperator, "guess " + std::to_string(i))->status, 401);
  // The sixth attempt has the right password and is still refused. If it were let in, a guesser
  // would learn that the guess was right.
  auto blocked = SignInRaw(server_, kOperator, kPassword);
  EXPECT_EQ(blocked->status, 429) << blocked->body;
  EXPECT_FALSE(blocked->has_header("Set-Cookie"));
}

// Each guess is counted before its slow hash check, so guesses sent together cannot all be
// checked against a count none of them has raised yet. The hash is slow here on purpose.
TEST_P(Console, GuessesSentAtOnceAreCheckedNoMoreThanTheLimitAllows) {
  // A server of its own, because the cost of the hash is fixed when the server starts. At 200'000
  // iterations a check takes about 200 times as long as in the other tests, which leaves time for
  // the guesses to overlap.
  LiveServer slowHash;
  TurnConsoleOn(slowHash, 1800, 200'000);
  std::string skip;
  bool started = slowHash.Start(GetParam(), kNow, &skip);
  // A start that fails with a reason means the backend is not available here, and the test is
  // skipped. One without a reason fails the test.
  if (!started && !skip.empty()) GTEST_SKIP() << skip;
  ASSERT_TRUE(started) << "pelmora-server did not start";
  constexpr int kGuesses = 40;
  std::vector<int> statuses(kGuesses);
  std::latch ready(kGuesses);
  std::vector<std::thread> guessers;
  for (int i = 0; i < kGuesses; ++i) {
    guessers.emplace_back([&, i] {
      // No thread goes on until all 40 have arrived, so the requests leave together and not in the
      // order the threads were created.
      ready.arrive_and_wait();
      auto reply = SignInRaw(slowHash, kOperator, "guess " + std::to_string(i));
      // Each thread writes only its own slot of a vector sized beforehand, so no lock is needed. A
      // missing answer becomes 0, which fits neither count below and so fails the test.
      statuses[i] = reply ? reply->status : 0;
    });
  }
  for (auto& guesser : guessers) guesser.join();
  // The counts are exact: with a limit of 5, five guesses are checked and the other 35 are turned
  // away.
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 401), kMaxFailures);
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 429), kGuesses - kMaxFailures);
  EXPECT_EQ(SignInRaw(slowHash, kOperator, kPassword)->status, 429);
}

// Guesses spread over addresses, each under its own limit, use up the name's; other names and
// the right password for the limited name wait alike.
TEST_P(Console, FailedSignInsAreLimitedPerNameAcrossAddresses) {
  // One guess fewer than the address limit, so no address is ever blocked on its own account.
  constexpr int kPerAddress = kMaxFailures - 1;
  // The division must leave no remainder, or the loop would stop short of the name limit. With 4
  // guesses per address, a name limit of 20 would take 5 addresses.
  static_assert(kMaxNameFailures % kPerAddress == 0);
  int address = 2;
  auto next = [&address] { return "127.0.0." + std::to_string(address++); };
  for (int spread = 0; spread < kMaxNameFailures / kPerAddress; ++spread) {
    std::string from = next();
    for (int i = 0; i < kPerAddress; ++i) EXPECT_EQ(SignInFrom(server_, from, kOperator, "guess"), 401) << from;
  }
  // This address has made no guess before, so the 429 can only come from the count kept for the
  // name.
  EXPECT_EQ(SignInFrom(server_, next(), kOperator, "one guess more"), 429);
  EXPECT_EQ(SignInFrom(server_, next(), kOperator, kPassword), 429);
  // Another name from a fresh address is still checked and gets a plain 401, so the limit holds
  // for the one name and not for the whole console.
  EXPECT_EQ(SignInFrom(server_, next(), "someone else", "guess"), 401);
}

TEST_P(Console, EveryApiRouteNeedsASessionAndItsCsrfToken) {
  TestPlayer player = Writer("hello from the game");
  OperatorSession session = SignIn(server_);
  // Read through the player's own route, so a forged answer would show up just as the player would
  // see it.
  auto conversation = [&] { return server_.Call("GET", "/feedbackhistory/15/" + player.Id(), "", player.Auth()).body; };
  std::string before = conversation();

  // The first three carry no valid session. The last two carry the real cookie and fail on the
  // token alone.
  const std::vector<std::pair<const char*, Headers>> refused = {
      {"no session", Headers{}},
      {"no session but a token", Headers{{"X-CSRF-Token", session.csrf}}},
      {"a made-up cookie",
       Headers{{"Cookie", "pelmora_operator=" + std::string(64, 'a')}, {"X-CSRF-Token", session.csrf}}},
      {"no CSRF token", Headers{{"Cookie", session.cookie}}},
      {"a forged CSRF token", Headers{{"Cookie", session.cookie}, {"X-CSRF-Token", std::string(64, '0')}}},
  };
  for (const auto& route : ProtectedRoutes(player)) {
    for (const auto& [what, headers] : refused) {
      auto reply = server_.Call(route.method, route.path, route.body, headers);
      // The session is judged before the token: without a known session the answer is 401, and
      // with one but a missing or wrong token it is 403. The made-up cookie has a Cookie header
      // but no session behind it, so it belongs with the 401s.
      int expected = headers.count("Cookie") && std::string(what) != "a made-up cookie" ? 403 : 401;
      EXPECT_EQ(reply.status, expected) << route.method << " " << route.path << " with " << what;
      EXPECT_EQ(reply.json["success"], false) << route.path;
    }
  }
  EXPECT_EQ(conversation(), before);
  EXPECT_EQ(RowOf(player)["id"], player.id);  // not deleted

  // With the session and its token, each route answers (signing out last).
  auto routes = ProtectedRoutes(player);
  // Moves the first entry, signing out, to the end. Run first, it would end the session that the
  // other routes need.
  std::rotate(routes.begin(), routes.begin() + 1, routes.end());
  for (const auto& route : routes) {
    auto reply = server_.Call(route.method, route.path, route.body, session.Auth());
    EXPECT_EQ(reply.status, 200) << route.method << " " << route.path << ": " << reply.body;
  }
  // The same cookie and token as before now give 401 and not 403, because the session itself is
  // gone.
  EXPECT_EQ(server_.Call("GET", "/admin/api/session", "", session.Auth()).status, 401);  // signed out
}

TEST_P(Console, AnExpiredSessionIsRefusedEverywhere) {
  // Sessions idle for more than 3 s (counted in whole seconds) expire: the session answers
  // right after signing in, even on a loaded machine, and 4 s later it has expired for sure.
  LiveServer shortLived;
  TurnConsoleOn(shortLived, 3);
  std::string skip;
  if (!shortLived.Start(GetParam(), kNow, &skip)) GTEST_SKIP() << skip;
  TestPlayer player = shortLived.Register();
  OperatorSession session = SignIn(shortLived);
  // This is the session's last use before the wait. After 4.1 s at least 4 whole seconds have
  // passed, which is more than the 3 allowed wherever within a second the wait began.
  ASSERT_EQ(shortLived.Call("GET", "/admin/api/session", "", session.Auth()).status, 200);
  std::this_thread::sleep_for(std::chrono::milliseconds(4100));
  for (const auto& route : ProtectedRoutes(player)) {
    auto reply = shortLived.Call(route.method, route.path, route.body, session.Auth());
    EXPECT_EQ(reply.status, 401) << route.method << " " << route.path << ": " << reply.body;
  }
}

// Behind a balancer an operator's requests land on any server of the database: each knows a
// session signed in on another, a restart keeps it, and signing out on one ends it on all.
TEST_P(Console, ASessionHoldsOnEveryServerOfTheDatabase) {
  LiveServer beside;
  TurnConsoleOn(beside);
  // The second server shares the database of server_ and has the same operator name and password,
  // like two servers behind one balancer.
  ASSERT_TRUE(beside.StartBeside(server_, kNow)) << "the second pelmora-server did not start";
  OperatorSession session = SignIn(server_);

  EXPECT_EQ(beside.Call("GET", "/admin/api/session", "", session.Auth()).status, 200);
  Headers forged = {{"Cookie", session.cookie}, {"X-CSRF-Token", std::string(64, '0')}};
  // A 403 shows that the second server knows the session and rejects only the token. An unknown
  // session would give 401.
  EXPECT_EQ(beside.Call("GET", "/admin/api/session", "", forged).status, 403);
  // A restart drops whatever the process held in memory, so the 200 that follows must come from
  // the database.
  ASSERT_TRUE(server_.Restart(kNow));
  EXPECT_EQ(server_.Call("GET", "/admin/api/session", "", session.Auth()).status, 200);

  // Signed out on the server that did not sign the operator in. Both must then refuse, so neither
  // may go on trusting a copy of its own.
  EXPECT_EQ(beside.Call("POST", "/admin/api/signout", "", session.Auth()).status, 200);
  EXPECT_EQ(server_.Call("GET", "/admin/api/session", "", session.Auth()).status, 401);
  EXPECT_EQ(beside.Call("GET", "/admin/api/session", "", session.Auth()).status, 401);
}

// The store keeps hashes of a session's secrets: a copy of the database signs no one in.
TEST_P(Console, TheStoreHoldsNoSessionSecretInTheClear) {
  if (GetParam() != "sqlite") GTEST_SKIP() << "reads the SQLite files";
  OperatorSession session = SignIn(server_);
  ASSERT_EQ(server_.Call("GET", "/admin/api/session", "", session.Auth()).status, 200);
  // The value behind the equals sign is the secret: "pelmora_operator=abc" gives "abc".
  std::string secret = session.cookie.substr(session.cookie.find('=') + 1);
  ASSERT_FALSE(secret.empty());
  std::string stored;
  // SQLite in write-ahead mode keeps recent commits in the -wal file until a checkpoint, so a
  // fresh session may be in either file. A file that cannot be opened adds nothing.
  for (const char* file : {"/test.db", "/test.db-wal"}) {
    std::ifstream in(server_.Dir() + file, std::ios::binary);
    stored += std::string(std::istreambuf_iterator<char>(in), {});
  }
  // With nothing read, the two searches below would pass without proving anything.
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored.find(secret), std::string::npos);
  EXPECT_EQ(stored.find(session.csrf), std::string::npos);
}

TEST_P(Console, TheOperatorsAnswerReachesThePlayerAsTypeTwo) {
  // The answered conversation is the older one and has an operator's message last. The list then
  // has one conversation of each kind to put in order.
  TestPlayer quiet = Writer("an older question, answered");
  TestPlayer waiting = Writer("where are my coins?");
  OperatorSession session = SignIn(server_);
  ASSERT_EQ(
      server_
          .Call("POST", "/admin/api/conversations/" + quiet.Id(), R"({"message":"answered already"})", session.Auth())
          .status,
      200);

  auto list = server_.Call("GET", "/admin/api/conversations", "", session.Auth());
  ASSERT_EQ(list.status, 200) << list.body;
  ASSERT_EQ(list.json["conversations"].size(), 2u);
  EXPECT_EQ(list.json["conversations"][0]["playerId"], waiting.id);  // unanswered first
  EXPECT_EQ(list.json["conversations"][0]["unanswered"], true);
  EXPECT_EQ(list.json["conversations"][0]["last"]["message"], "where are my coins?");
  EXPECT_EQ(list.json["conversations"][1]["unanswered"], false);

  struct Case {
    std::string text;
    int status;
  };
  std::string fifty(50, 'x');
  std::string fiftyAccented;
  for (int i = 0; i < 50; ++i) fiftyAccented += "\xC3\xA9";  // 50 characters, 100 bytes
  // An answer has 10 to 50 characters: 9, 51 and 0 are refused, while 10 and 50 pass. The accented
  // text has 100 bytes and passes, so the limit counts characters and not bytes.
  for (const Case& c : {Case{"123456789", 400}, Case{fifty + "y", 400}, Case{"", 400}, Case{"1234567890", 200},
                        Case{fifty, 200}, Case{fiftyAccented, 200}}) {
    engine::json::Json body{{"message", c.text}};
    auto reply = server_.Call("POST", "/admin/api/conversations/" + waiting.Id(), body.dump(), session.Auth());
    EXPECT_EQ(reply.status, c.status) << c.text.size() << " bytes: " << reply.body;
  }
  auto history = server_.Call("GET", "/feedbackhistory/15/" + waiting.Id(), "", waiting.Auth());
  // The player's question and the three accepted answers. The refused ones leave no trace, so
  // index 1 is the ten-character answer and index 3 the accented one.
  ASSERT_EQ(history.json["payload"].size(), 4u);
  EXPECT_EQ(history.json["payload"][1]["messagetype"], "2");
  EXPECT_EQ(history.json["payload"][1]["message"], "1234567890");
  EXPECT_EQ(history.json["payload"][3]["message"], fiftyAccented);
  // The text has 16 characters and would be accepted, so the 404 is about the player who does not
  // exist.
  EXPECT_EQ(server_.Call("POST", "/admin/api/conversations/999999", R"({"message":"to nobody at all"})", session.Auth())
                .status,
            404);
}

// The name in a message is whatever the player typed; the console shows the stored account.
TEST_P(Console, AThreadShowsTheStoredAccountNotTheNameTypedIntoAMessage) {
  TestPlayer mia = server_.Register();
  ASSERT_EQ(server_.Sync(mia, Session("Mia", 100), "d", 1).status, 200);
  online::FeedbackPayload feedback{"15", mia.Id(), "Support", "where are my coins?", "", "", "1", ""};
  ASSERT_EQ(server_.Call("POST", "/feedback", engine::json::Write(feedback), mia.Auth()).status, 200);
  OperatorSession session = SignIn(server_);

  auto thread = server_.Call("GET", "/admin/api/conversations/" + mia.Id(), "", session.Auth());
  ASSERT_EQ(thread.status, 200) << thread.body;
  EXPECT_EQ(thread.json["player"]["username"], "Mia");
  EXPECT_EQ(thread.json["player"]["id"], mia.id);
  EXPECT_EQ(thread.json["messages"][0]["message"], "where are my coins?");
  auto list = server_.Call("GET", "/admin/api/conversations", "", session.Auth());
  EXPECT_EQ(list.json["conversations"][0]["username"], "Mia");
  for (const auto& reply : {thread, list}) EXPECT_EQ(reply.body.find("Support"), std::string::npos) << reply.body;
}

TEST_P(Console, PlayersAreFoundByIdOrNameAndDeletedOnRequest) {
  TestPlayer ana = server_.Register(), bob = server_.Register();
  // The name holds both LIKE wildcards, an underscore and a percent sign. The balances 900 and 400
  // fix the order on the leaderboard.
  ASSERT_EQ(server_.Sync(ana, Session("Ana_100%", 900), "d", 1).status, 200);
  ASSERT_EQ(server_.Sync(bob, Session("Bobby", 400), "d", 1).status, 200);
  OperatorSession session = SignIn(server_);

  // %25 is a percent sign in a URL, so the search text is "ana_100%". It finds "Ana_100%", so
  // upper and lower case do not matter.
  auto byName = server_.Call("GET", "/admin/api/players?q=ana_100%25", "", session.Auth());
  ASSERT_EQ(byName.status, 200) << byName.body;
  ASSERT_EQ(byName.json["players"].size(), 1u);
  EXPECT_EQ(byName.json["players"][0]["id"], ana.id);
  EXPECT_EQ(byName.json["players"][0]["rank"], 1);
  EXPECT_EQ(byName.json["players"][0]["row"]["balance"], "900");
  EXPECT_EQ(byName.json["players"][0]["lastSync"].get<std::string>().substr(0, 10), "2024-03-06");
  // LIKE wildcards in the search are plain characters.
  EXPECT_EQ(server_.Call("GET", "/admin/api/players?q=%25", "", session.Auth()).json["players"].size(), 1u);
  // Taken as a wildcard, the underscore would match both names and give 2 players.
  EXPECT_EQ(server_.Call("GET", "/admin/api/players?q=_", "", session.Auth()).json["players"].size(), 1u);
  auto byId = server_.Call("GET", "/admin/api/players?q=" + bob.Id(), "", session.Auth());
  EXPECT_EQ(byId.json["players"][0]["username"], "Bobby");
  // An empty search is refused and does not list every player.
  EXPECT_EQ(server_.Call("GET", "/admin/api/players?q=", "", session.Auth()).status, 400);

  auto board = server_.Call("GET", "/admin/api/leaderboard", "", session.Auth());
  ASSERT_EQ(board.json["rows"].size(), 2u);
  EXPECT_EQ(board.json["rows"][0]["username"], "Ana_100%");
  EXPECT_EQ(board.json["week"], kWeekStart);

  EXPECT_EQ(server_.Call("DELETE", "/admin/api/players/" + ana.Id(), "", session.Auth()).status, 200);
  // The player must be gone from the console and from the game's public route alike. The
  // leaderboard then moves Bobby up to first place.
  EXPECT_EQ(server_.Call("GET", "/admin/api/players/" + ana.Id(), "", session.Auth()).status, 404);
  EXPECT_EQ(server_.Call("GET", "/otherplayer/15/" + ana.Id()).status, 404);
  EXPECT_EQ(server_.Call("GET", "/userleaderboard/15/" + bob.Id()).json["message"], "1");
  // Deleting the same player again answers 404, so the operator can tell that nothing was there to
  // delete.
  EXPECT_EQ(server_.Call("DELETE", "/admin/api/players/" + ana.Id(), "", session.Auth()).status, 404);
}

// A player's message may carry the round it is about; the thread shows that round as the object
// the game sent. A round that is not one JSON object, or too long, is refused with the message.
TEST_P(Console, AMessageCarriesTheRoundItIsAbout) {
  TestPlayer leo = server_.Register();
  const std::string round = R"({"version":1,"game":"jacks","dealt":["AS","KS","QS","JS","9D"],"win":0})";
  struct Case {
    std::string round;
    int status;
  } cases[] = {
      {round, 200},
      {"", 200},
      {"[1,2]", 400},
      {"{\"game\":", 400},
      {"{\"note\":\"" + std::string(server::kMaxRoundBytes, 'x') + "\"}", 400},
  };
  for (const auto& c : cases) {
    online::FeedbackPayload feedback{"15", leo.Id(), "Leo", "I held the royal draw!", "", "", "1", c.round};
    EXPECT_EQ(server_.Call("POST", "/feedback", engine::json::Write(feedback), leo.Auth()).status, c.status)
        << c.round.substr(0, 40);
  }
  OperatorSession session = SignIn(server_);
  auto thread = server_.Call("GET", "/admin/api/conversations/" + leo.Id(), "", session.Auth());
  ASSERT_EQ(thread.status, 200) << thread.body;
  const auto& messages = thread.json["messages"];
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0]["round"], engine::json::Json::parse(round));
  EXPECT_FALSE(messages[1].contains("round"));
}

TEST_P(Console, ActivityGivesThirtyDaysEndingToday) {
  TestPlayer writer = Writer("a message about the table");
  ASSERT_EQ(server_.Sync(writer, Session("Writer", 500), "d", 1).status, 200);
  OperatorSession session = SignIn(server_);
  auto reply = server_.Call("GET", "/admin/api/activity", "", session.Auth());
  ASSERT_EQ(reply.status, 200) << reply.body;
  const auto& days = reply.json["days"];
  ASSERT_EQ(days.size(), 30u);
  EXPECT_EQ(days.back()["day"], "2024-03-06");
  EXPECT_EQ(days.front()["day"], "2024-02-06");
  EXPECT_EQ(days.back()["newPlayers"], 1);
  EXPECT_EQ(days.back()["feedback"], 1);
  EXPECT_EQ(days.back()["active"], 1);
  EXPECT_EQ(days.front()["active"], 0);
}

// A session whose counters say `machineRounds` rounds at the machines and `tableRounds` at the table.
online::UserSession Played(const std::string& username, int64_t balance, int64_t machineRounds, int64_t tableRounds) {
  online::UserSession session = Session(username, balance);
  online::PlayerStatistics statistics;
  statistics.TRoundNo = machineRounds;
  session.userstats = engine::json::Write(statistics);
  session.gameplayedOffline = std::to_string(tableRounds);
  return session;
}

// Each case is a player's first sync and a second one: the balance may grow by the largest pay of
// a round for every round played in between, and one round more (the hub's prizes).
TEST_P(Console, ASyncThatGrewFasterThanPlayCanPayIsMarked) {
  const int64_t pay = server::LargestRoundPay();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  struct Case {
    const char* what;
    int64_t machines0, tables0, balance1, machines1, tables1;
    bool marked;
    int64_t rounds;  // when marked
  } cases[] = {
      {"the largest balance claimed with no round played", 10, 4, kMax, 10, 4, true, 0},
      {"exactly the bound of two rounds", 10, 4, 1000 + 3 * pay, 11, 5, false, 0},
      {"one coin above it", 10, 4, 1000 + 3 * pay + 1, 11, 5, true, 2},
      {"counters sent lower than before count no round", 10, 4, 1000 + pay + 1, 3, 0, true, 0},
      {"a loss", 10, 4, 10, 12, 4, false, 0},
      {"counters too large for the bound to hold", 0, 0, kMax, kMax / 2, kMax / 2, false, 0},
  };
  OperatorSession session = SignIn(server_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestPlayer player = server_.Register();
    ASSERT_EQ(server_.Sync(player, Played("P", 1000, c.machines0, c.tables0), "d", 1).status, 200);
    ASSERT_EQ(server_.Sync(player, Played("P", c.balance1, c.machines1, c.tables1), "d", 2).status, 200);
    auto reply = server_.Call("GET", "/admin/api/players/" + player.Id(), "", session.Auth());
    ASSERT_EQ(reply.status, 200) << reply.body;
    const auto& flag = reply.json["player"]["balanceFlag"];
    ASSERT_EQ(!flag.is_null(), c.marked) << reply.body;
    if (!c.marked) continue;
    EXPECT_EQ(flag["growth"], c.balance1 - 1000);
    EXPECT_EQ(flag["rounds"], c.rounds);
    EXPECT_EQ(flag["bound"], (c.rounds + 1) * pay);
    EXPECT_EQ(flag["at"].get<std::string>().substr(0, 10), "2024-03-06");
  }
}

// The mark stays on a player after later syncs that keep the bound, and a first sync counts
// from nothing: a new player's balance may be one round's pay.
TEST_P(Console, AMarkStaysAfterHonestSyncsAndAFirstSyncCountsFromNothing) {
  const int64_t pay = server::LargestRoundPay();
  OperatorSession session = SignIn(server_);
  auto flagOf = [&](const TestPlayer& player) {
    return server_.Call("GET", "/admin/api/players/" + player.Id(), "", session.Auth()).json["player"]["balanceFlag"];
  };
  TestPlayer newcomer = server_.Register(), forger = server_.Register();
  ASSERT_EQ(server_.Sync(newcomer, Played("New", pay, 0, 0), "d", 1).status, 200);
  EXPECT_TRUE(flagOf(newcomer).is_null());
  ASSERT_EQ(server_.Sync(forger, Played("Forger", pay + 1, 0, 0), "d", 1).status, 200);
  ASSERT_FALSE(flagOf(forger).is_null());
  ASSERT_EQ(server_.Sync(forger, Played("Forger", pay, 5, 0), "d", 2).status, 200);
  EXPECT_EQ(flagOf(forger)["growth"], pay + 1);
}

// The player's view sets the synced balance beside the week's tournament stack, which a player
// has once its first tournament round entered it.
TEST_P(Console, APlayerShowsTheSyncedBalanceBesideTheTournamentStack) {
  TestPlayer entrant = server_.Register(), idle = server_.Register();
  ASSERT_EQ(server_.Sync(entrant, Session("Entrant", 7000), "d", 1).status, 200);
  ASSERT_EQ(server_.Sync(idle, Session("Idle", 8000), "d", 1).status, 200);
  auto started =
      server_.Call("POST", "/tournament/rounds", R"({"game":"jacks","stake":100,"multiplier":1})", entrant.Auth());
  ASSERT_EQ(started.status, 200) << started.body;
  OperatorSession session = SignIn(server_);
  auto viewOf = [&](const TestPlayer& player) {
    return server_.Call("GET", "/admin/api/players/" + player.Id(), "", session.Auth()).json["player"];
  };
  EXPECT_EQ(viewOf(entrant)["balance"], 7000);
  EXPECT_EQ(viewOf(entrant)["tournamentStack"], 50'000 - 100);  // the entry stack less the round's stake
  EXPECT_EQ(viewOf(idle)["balance"], 8000);
  EXPECT_TRUE(viewOf(idle)["tournamentStack"].is_null());
}

// The operator takes a player off the weekly ranking on one server: it leaves the rankings of
// every server on the database, syncs keep it off, and putting it back on the other server
// ranks it again with its latest balance. The console's log names the operator and the time.
TEST_P(Console, APlayerTakenOffTheRankingLeavesEveryServersRanking) {
  LiveServer beside;
  TurnConsoleOn(beside);
  ASSERT_TRUE(beside.StartBeside(server_, kNow)) << "the second pelmora-server did not start";
  TestPlayer ana = server_.Register(), bob = server_.Register();
  ASSERT_EQ(server_.Sync(ana, Session("Ana", 900), "d", 1).status, 200);
  ASSERT_EQ(server_.Sync(bob, Session("Bob", 400), "d", 1).status, 200);
  auto board = [&](LiveServer& server) {
    std::vector<std::string> names;
    auto reply = server.Call("GET", "/userleaderboard/15/" + bob.Id());
    for (const auto& row : reply.json["payload"]) names.push_back(row["username"]);
    return names;
  };
  using Names = std::vector<std::string>;
  ASSERT_TRUE(Eventually([&] { return board(beside) == Names{"Ana", "Bob"}; }));
  OperatorSession session = SignIn(server_);

  auto off = server_.Call("POST", "/admin/api/players/" + ana.Id() + "/ranking", R"({"ranked":false})", session.Auth());
  ASSERT_EQ(off.status, 200) << off.body;
  EXPECT_EQ(board(server_), Names{"Bob"});
  EXPECT_EQ(server_.Call("GET", "/userleaderboard/15/" + bob.Id()).json["message"], "1");
  EXPECT_EQ(server_.Call("GET", "/otherplayer/15/" + ana.Id()).json["message"], "0");
  EXPECT_EQ(server_.Call("GET", "/admin/api/players/" + ana.Id(), "", session.Auth()).json["player"]["ranked"], false);
  EXPECT_TRUE(Eventually([&] { return board(beside) == Names{"Bob"}; })) << board(beside).size();
  ASSERT_EQ(beside.Sync(ana, Session("Ana", 1000), "d", 2).status, 200);
  ASSERT_EQ(server_.Sync(ana, Session("Ana", 1100), "d", 3).status, 200);
  EXPECT_EQ(board(server_), Names{"Bob"});
  EXPECT_EQ(board(beside), Names{"Bob"});

  auto back = beside.Call("POST", "/admin/api/players/" + ana.Id() + "/ranking", R"({"ranked":true})", session.Auth());
  ASSERT_EQ(back.status, 200) << back.body;
  EXPECT_EQ(board(beside), (Names{"Ana", "Bob"}));
  EXPECT_TRUE(Eventually([&] { return board(server_) == Names{"Ana", "Bob"}; }));
  EXPECT_EQ(server_.Call("GET", "/otherplayer/15/" + ana.Id()).json["payload"]["balance"], "1100");

  auto log = server_.Call("GET", "/admin/api/log", "", session.Auth());
  ASSERT_EQ(log.status, 200) << log.body;
  ASSERT_EQ(log.json["log"].size(), 2u);
  EXPECT_EQ(log.json["log"][0]["action"], "ranked");  // the latest first
  EXPECT_EQ(log.json["log"][1]["action"], "unranked");
  for (const auto& line : log.json["log"]) {
    EXPECT_EQ(line["operator"], kOperator);
    EXPECT_EQ(line["playerId"], ana.id);
    EXPECT_EQ(line["at"].get<std::string>().substr(0, 10), "2024-03-06");
  }

  for (const char* body : {"", "{}", R"({"ranked":"no"})", "[false]"}) {
    EXPECT_EQ(server_.Call("POST", "/admin/api/players/" + ana.Id() + "/ranking", body, session.Auth()).status, 400)
        << body;
  }
  EXPECT_EQ(server_.Call("POST", "/admin/api/players/999999/ranking", R"({"ranked":false})", session.Auth()).status,
            404);
  EXPECT_EQ(server_.Call("GET", "/admin/api/log", "", session.Auth()).json["log"].size(), 2u);
}

TEST(ConsoleOff, IsNotServedWithoutAnOperator) {
  LiveServer server;
  std::string skip;
  ASSERT_TRUE(server.Start("sqlite", kNow, &skip)) << skip;
  EXPECT_EQ(server.Call("GET", "/admin/").status, 404);
  // No operator is configured, and an empty name and password must not count as matching that. The
  // route answers as if it did not exist.
  EXPECT_EQ(server.Call("POST", "/admin/api/signin", R"({"name":"","password":""})").status, 404);
}

TEST(ConsoleHashPassword, PrintsAHashThatChecksTheGivenPasswordOnly) {
  // The shell's printf turns the escaped \n into a newline, so the password arrives as a typed
  // line. The words must be the same as kPassword, which the hash is checked against below.
  std::string command = "printf 'a long operator password\\n' | " + ServerBinary() + " --hash-password";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[256] = {};
  ASSERT_NE(std::fgets(line, sizeof line, pipe), nullptr);
  // The exit status of a pipeline is that of its last command, so 0 means that the server binary
  // itself ended well.
  EXPECT_EQ(pclose(pipe), 0);
  std::string hash(line);
  // Cuts the trailing newline: for "abc\n" the last other character is at 2, so everything from 3
  // on is erased.
  hash.erase(hash.find_last_not_of("\n") + 1);
  // The hash begins with its method and iteration count. The command uses 600000 iterations, not
  // the 1000 that keep the other tests fast.
  EXPECT_EQ(hash.rfind("pbkdf2-sha256$600000$", 0), 0u) << hash;
  EXPECT_EQ(hash.find("operator password"), std::string::npos);
  EXPECT_TRUE(server::CheckOperatorPassword(kPassword, hash));
  // Differs from the right password only in the case of its last letter.
  EXPECT_FALSE(server::CheckOperatorPassword("a long operator passworD", hash));
}

// Only the Console tests run once per backend. The two suites above are plain tests and run a
// single time.
INSTANTIATE_TEST_SUITE_P(Backends, Console, ::testing::Values("sqlite", "postgresql"));

}  // namespace
}  // namespace servertest
