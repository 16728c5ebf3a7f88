// Tournament rounds through the real server on both stores: every round's cards equal the deal
// recomputed here from the seed revealed after rotation, and its pays the rules'; forged actions
// are refused with the stack unchanged; a round left open is finished after 24 hours with the
// best choice; servers on one database finish each other's rounds.
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <gmock/gmock.h>

#include "LiveTest.h"
#include "rules/RoundRules.h"
#include "server/PostgresConnection.h"
#include "server/SqliteConnection.h"

namespace servertest {
namespace {

using engine::json::Json;

constexpr int64_t kEntry = 50'000;

// The round's key as a player computes it by hand: HMAC-SHA256 keyed by the revealed seed's
// bytes over the client seed's text, with the round's nonce.
rules::RoundKey KeyByHand(const std::string& seedHex, const std::string& clientSeed, int64_t nonce) {
  std::string seed;
  for (size_t i = 0; i + 1 < seedHex.size(); i += 2) seed.push_back(static_cast<char>(std::stoi(seedHex.substr(i, 2), nullptr, 16)));
  rules::RoundKey key;
  unsigned int length = 0;
  HMAC(EVP_sha256(), seed.data(), static_cast<int>(seed.size()), reinterpret_cast<const unsigned char*>(clientSeed.data()),
       clientSeed.size(), key.seed.data(), &length);
  key.nonce = static_cast<uint64_t>(nonce);
  return key;
}

std::vector<std::string> Texts(const std::vector<rules::Card>& cards, size_t from, size_t count) {
  std::vector<std::string> texts;
  for (size_t i = from; i < from + count && i < cards.size(); ++i) texts.push_back(rules::CardText(cards[i]));
  return texts;
}

// The request a round was started with and the action that ended it.
struct Play {
  std::string start;
  std::string act;
};

// What the rules give for a played round, from its start's answer and its end's.
rules::RoundRecord ByTheRules(const Json& started, const Json& ended, const rules::RoundKey& key) {
  rules::RoundRecord round;
  round.game = started["game"];
  round.key = key;
  round.stake = started["stake"];
  if (round.IsTable()) {
    round.table = started["table"];
    round.dealerWins = started["dealerRun"];
    round.bets = {round.stake, round.stake, started["queensUp"].get<int64_t>(), round.stake * ended["play"].get<int64_t>()};
    round.decision = ended["play"];
  } else {
    round.multiplier = started["multiplier"];
    round.holds = ended["hold"].get<std::vector<int>>();
  }
  std::string fault;
  auto recomputed = rules::Recomputed(round, &fault);
  EXPECT_TRUE(recomputed) << fault;
  return recomputed.value_or(round);
}

void ExpectAsTheRules(const Json& started, const Json& ended, const rules::RoundRecord& rules) {
  const bool table = rules.IsTable();
  EXPECT_EQ(started["dealt"], Texts(rules.dealt, 0, 5)) << rules.game;
  EXPECT_EQ(ended["dealt"], Texts(rules.dealt, 0, 5)) << rules.game;
  EXPECT_EQ(ended["hands"], rules.hands) << rules.game;
  if (table) {
    EXPECT_EQ(ended["dealer"], Texts(rules.dealt, 5, 5));
    EXPECT_EQ(ended["pays"], (std::vector<int64_t>{rules.credits.main, rules.credits.superBonus, rules.credits.queensUp}));
  } else {
    EXPECT_EQ(ended["final"], Texts(rules.final, 0, 5)) << rules.game;
    EXPECT_EQ(ended["blue"], Texts(rules.blue, 0, rules.blue.size())) << rules.game;
    EXPECT_EQ(ended["pays"], rules.pays) << rules.game;
  }
  EXPECT_EQ(ended["win"], rules.win) << rules.game;
}

int64_t Debit(const Json& started) {
  if (started["game"] == "crazy4") return 2 * started["stake"].get<int64_t>() + started["queensUp"].get<int64_t>();
  return started["stake"].get<int64_t>() * started["multiplier"].get<int64_t>();
}

class TournamentRound : public LiveTest {
 protected:
  HttpReply Start(LiveServer& server, const TestPlayer& player, const std::string& body) {
    return server.Call("POST", "/tournament/rounds", body, player.Auth());
  }
  HttpReply Act(LiveServer& server, const TestPlayer& player, const Json& round, const std::string& body) {
    return server.Call("POST", "/tournament/rounds/" + std::to_string(round["id"].get<int64_t>()) + "/act", body,
                       player.Auth());
  }
  int64_t Stack(const TestPlayer& player) {
    auto ranking = server_.Call("GET", "/tournament/ranking", "", player.Auth());
    EXPECT_EQ(ranking.status, 200) << ranking.body;
    return ranking.json["stack"];
  }
  Json Seeds(const TestPlayer& player) { return server_.Call("GET", "/tournament/seed", "", player.Auth()).json; }
  Json Rotate(const TestPlayer& player) {
    auto rotated = server_.Call("POST", "/tournament/seed", "", player.Auth());
    EXPECT_EQ(rotated.status, 200) << rotated.body;
    return rotated.json;
  }
};

TEST_P(TournamentRound, EveryGameIsDealtFromTheCommittedSeedAndPaidByTheRules) {
  TestPlayer player = server_.Register();
  const Json seeds = Seeds(player);
  const Play plays[] = {
      {R"({"game":"jacks","stake":100,"multiplier":5})", R"({"hold":[0,3]})"},
      {R"({"game":"deuces","stake":1000,"multiplier":1})", R"({"hold":[]})"},
      {R"({"game":"ddb","stake":200,"multiplier":3})", R"({"hold":[4,1,2]})"},
      {R"({"game":"twa","stake":500,"multiplier":1})", R"({"hold":[0,1,2,3,4]})"},
      {R"({"game":"crazy4","table":0,"ante":50,"queensUp":20})", R"({"play":3})"},
      {R"({"game":"crazy4","table":0,"ante":30,"queensUp":0})", R"({"play":0})"},
  };
  std::vector<std::pair<Json, Json>> rounds;
  int64_t stack = kEntry;
  for (const Play& play : plays) {
    auto started = Start(server_, player, play.start);
    ASSERT_EQ(started.status, 200) << play.start << ": " << started.body;
    EXPECT_EQ(started.json["state"], "open");
    EXPECT_EQ(started.json["nonce"], static_cast<int64_t>(rounds.size()));
    EXPECT_EQ(started.json["commitment"], seeds["activeCommitment"]);
    EXPECT_EQ(started.json["dealt"].size(), 5u);
    EXPECT_TRUE(started.json["final"].empty() && started.json["dealer"].empty()) << "nothing unseen is shown";
    stack -= Debit(started.json);
    EXPECT_EQ(started.json["stack"], stack);
    auto ended = Act(server_, player, started.json, play.act);
    ASSERT_EQ(ended.status, 200) << play.act << ": " << ended.body;
    EXPECT_EQ(ended.json["state"], "closed");
    stack += ended.json["win"].get<int64_t>() - ended.json["play"].get<int64_t>() * (started.json["game"] == "crazy4" ? started.json["stake"].get<int64_t>() : 0);
    EXPECT_EQ(ended.json["stack"], stack);
    rounds.emplace_back(started.json, ended.json);
  }
  EXPECT_EQ(Stack(player), stack);
  EXPECT_EQ(Seeds(player)["nonce"], static_cast<int64_t>(rounds.size()));

  const Json revealed = Rotate(player);
  for (const auto& [started, ended] : rounds) {
    const auto key = KeyByHand(revealed["revealedSeed"], revealed["revealedClientSeed"], started["nonce"]);
    ExpectAsTheRules(started, ended, ByTheRules(started, ended, key));
  }
}

TEST_P(TournamentRound, ForgedRequestsAreRefusedAndTheStackStaysAsItWas) {
  TestPlayer player = server_.Register();
  TestPlayer other = server_.Register();
  auto open = Start(server_, player, R"({"game":"jacks","stake":1000,"multiplier":2})");
  ASSERT_EQ(open.status, 200) << open.body;
  const int64_t stack = Stack(player);
  EXPECT_EQ(stack, kEntry - 2000);
  const std::string act = "/tournament/rounds/" + std::to_string(open.json["id"].get<int64_t>()) + "/act";
  const struct {
    const char* why;
    std::string method, path, body;
    const TestPlayer* by;
    int status;
  } cases[] = {
      {"a hold past the hand", "POST", act, R"({"hold":[5]})", &player, 400},
      {"a hold before it", "POST", act, R"({"hold":[-1]})", &player, 400},
      {"a card held twice", "POST", act, R"({"hold":[2,2]})", &player, 400},
      {"holds that are no list", "POST", act, R"({"hold":"0,1"})", &player, 400},
      {"another player's round", "POST", act, R"({"hold":[0]})", &other, 404},
      {"no such round", "POST", "/tournament/rounds/987654/act", R"({"hold":[0]})", &player, 404},
      {"a round id that is no number", "POST", "/tournament/rounds/1x/act", R"({"hold":[0]})", &player, 404},
      {"a second round while one is open", "POST", "/tournament/rounds", R"({"game":"ddb","stake":100,"multiplier":1})", &player, 409},
      {"a rotation while a round is open", "POST", "/tournament/seed", R"({"clientSeed":"now"})", &player, 409},
      {"no token", "POST", act, R"({"hold":[0]})", nullptr, 401},
  };
  const std::string seedsBefore = server_.Call("GET", "/tournament/seed", "", player.Auth()).body;
  for (const auto& row : cases) {
    auto reply = server_.Call(row.method, row.path, row.body, row.by ? row.by->Auth() : Headers{});
    EXPECT_EQ(reply.status, row.status) << row.why << ": " << reply.body;
    EXPECT_EQ(reply.json["success"], false) << row.why;
    EXPECT_EQ(Stack(player), stack) << row.why;
  }
  // Each refusal of an open round says what the player can do about it.
  EXPECT_EQ(Start(server_, player, R"({"game":"ddb","stake":100,"multiplier":1})").json["message"],
            "a tournament round is still open: finish it before dealing another");
  EXPECT_EQ(server_.Call("POST", "/tournament/seed", R"({"clientSeed":"now"})", player.Auth()).json["message"],
            "a tournament round is still open: finish it first, then change your seed");
  EXPECT_EQ(server_.Call("GET", "/tournament/seed", "", player.Auth()).body, seedsBefore) << "nothing revealed";

  auto ended = Act(server_, player, open.json, R"({"hold":[1]})");
  ASSERT_EQ(ended.status, 200) << ended.body;
  const int64_t after = Stack(player);
  EXPECT_EQ(after, stack + ended.json["win"].get<int64_t>());
  auto replayed = Act(server_, player, open.json, R"({"hold":[1]})");
  EXPECT_EQ(replayed.status, 409) << "a replayed action: " << replayed.body;
  EXPECT_EQ(Act(server_, player, open.json, R"({"hold":[0,1,2,3,4]})").status, 409) << "a second action";

  const struct {
    const char* why;
    std::string body;
  } starts[] = {
      {"a stake above the stack", R"({"game":"jacks","stake":100000,"multiplier":1})"},
      {"a stake no table offers", R"({"game":"jacks","stake":150,"multiplier":1})"},
      {"a stake of nothing", R"({"game":"deuces","stake":0,"multiplier":1})"},
      {"a multiplier past 5", R"({"game":"ddb","stake":100,"multiplier":6})"},
      {"Three Way Action above 1", R"({"game":"twa","stake":100,"multiplier":2})"},
      {"an unknown game", R"({"game":"roulette","stake":100,"multiplier":1})"},
      {"no table", R"({"game":"crazy4","table":38,"ante":50})"},
      {"an Ante off the rack", R"({"game":"crazy4","table":0,"ante":15})"},
      {"an Ante past the table maximum", R"({"game":"crazy4","table":0,"ante":700})"},
      {"not JSON", "game=jacks"},
  };
  for (const auto& row : starts) {
    auto reply = Start(server_, player, row.body);
    EXPECT_EQ(reply.status, 400) << row.why << ": " << reply.body;
    EXPECT_EQ(Stack(player), after) << row.why;
  }
  auto table = Start(server_, player, R"({"game":"crazy4","table":7,"ante":10000,"queensUp":0})");
  ASSERT_EQ(table.status, 200) << table.body;
  const int64_t tableStack = Stack(player);
  if (tableStack < 30000) {
    EXPECT_EQ(Act(server_, player, table.json, R"({"play":3})").status, 400) << "a Play bet above the stack";
  }
  EXPECT_EQ(Act(server_, player, table.json, R"({"play":2})").status, 400);
  EXPECT_EQ(Stack(player), tableStack);
}

// The entry and the debit are one write: a first round above the entry stack must leave the
// player out of the week and its nonce untaken.
TEST_P(TournamentRound, AFirstRoundAboveTheEntryStackEntersNobodyAndTakesNoNonce) {
  TestPlayer player = server_.Register();
  auto refused = Start(server_, player, R"({"game":"jacks","stake":20000,"multiplier":3})");
  EXPECT_EQ(refused.status, 400) << refused.body;
  auto ranking = server_.Call("GET", "/tournament/ranking", "", player.Auth());
  EXPECT_EQ(ranking.json["rank"], 0) << "not entered";
  EXPECT_TRUE(ranking.json["rows"].empty());
  EXPECT_EQ(Seeds(player)["nonce"], 0);

  auto started = Start(server_, player, R"({"game":"jacks","stake":10000,"multiplier":5})");
  ASSERT_EQ(started.status, 200) << started.body;
  EXPECT_EQ(started.json["nonce"], 0);
  EXPECT_EQ(started.json["stack"], 0) << "the whole entry stack may be staked";
  EXPECT_EQ(Stack(player), 0);
}

TEST_P(TournamentRound, TheHistoryAnswersTheNewestClosedRoundsAsTheirActionsDid) {
  TestPlayer player = server_.Register();
  TestPlayer other = server_.Register();
  const Play plays[] = {
      {R"({"game":"deuces","stake":200,"multiplier":2})", R"({"hold":[1,2]})"},
      {R"({"game":"crazy4","table":0,"ante":50,"queensUp":20})", R"({"play":1})"},
      {R"({"game":"twa","stake":100,"multiplier":1})", R"({"hold":[0]})"},
  };
  std::vector<Json> ended;
  for (const Play& play : plays) {
    auto started = Start(server_, player, play.start);
    ASSERT_EQ(started.status, 200) << started.body;
    auto acted = Act(server_, player, started.json, play.act);
    ASSERT_EQ(acted.status, 200) << acted.body;
    ended.insert(ended.begin(), acted.json);  // newest first
  }
  ASSERT_EQ(Start(server_, player, plays[0].start).status, 200) << "an open round is no history yet";
  auto theirs = Start(server_, other, plays[0].start);
  ASSERT_EQ(theirs.status, 200);
  ASSERT_EQ(Act(server_, other, theirs.json, plays[0].act).status, 200);

  auto history = server_.Call("GET", "/tournament/rounds", "", player.Auth());
  ASSERT_EQ(history.status, 200) << history.body;
  EXPECT_EQ(history.json["success"], true);
  EXPECT_EQ(history.json["rounds"], ended) << "each round as its action answered it, the stack after it included";

  auto newest = server_.Call("GET", "/tournament/rounds?limit=2", "", player.Auth());
  ASSERT_EQ(newest.status, 200) << newest.body;
  EXPECT_EQ(newest.json["rounds"], (Json{ended[0], ended[1]}));

  for (const char* limit : {"0", "101", "-1", "two", "02"}) {
    auto refused = server_.Call("GET", std::string("/tournament/rounds?limit=") + limit, "", player.Auth());
    EXPECT_EQ(refused.status, 400) << limit;
    EXPECT_EQ(refused.json["success"], false) << limit;
  }
  EXPECT_EQ(server_.Call("GET", "/tournament/rounds", "", Headers{}).status, 401);
}

// Every closed round shows the server seed it was dealt with once a rotation revealed it, and
// keeps showing it after later rotations; the active seed's rounds and others' seeds never show.
TEST_P(TournamentRound, ClosedRoundsCarryTheirRevealedSeedAfterEveryRotation) {
  TestPlayer player = server_.Register();
  TestPlayer other = server_.Register();
  auto play = [&](const TestPlayer& by) {
    auto started = Start(server_, by, R"({"game":"jacks","stake":100,"multiplier":1})");
    EXPECT_EQ(started.status, 200) << started.body;
    auto ended = Act(server_, by, started.json, R"({"hold":[0,2]})");
    EXPECT_EQ(ended.status, 200) << ended.body;
    EXPECT_EQ(ended.json["serverSeed"], "") << "the act's round is of the active seed";
    return ended.json;
  };
  auto read = [&](const Json& round) {
    auto reply = server_.Call("GET", "/tournament/rounds/" + std::to_string(round["id"].get<int64_t>()), "",
                              player.Auth());
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.json;
  };
  auto history = [&](const TestPlayer& by) {
    auto reply = server_.Call("GET", "/tournament/rounds?limit=10", "", by.Auth());
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.json["rounds"];
  };
  // The seed a round shows deals its cards, so it is the one its commitment was made to.
  auto expectDealtBy = [&](const Json& shown, const Json& revealed) {
    EXPECT_EQ(shown["serverSeed"], revealed["revealedSeed"]);
    EXPECT_EQ(shown["commitment"], revealed["revealedCommitment"]);
    const auto key = KeyByHand(shown["serverSeed"], shown["clientSeed"], shown["nonce"]);
    ExpectAsTheRules(shown, shown, ByTheRules(shown, shown, key));
  };

  const Json underA = play(player);
  const Json theirs = play(other);
  EXPECT_EQ(read(underA)["serverSeed"], "") << "no seed before its rotation";
  EXPECT_EQ(history(player).at(0)["serverSeed"], "");

  const Json revealedA = Rotate(player);
  const Json underB = play(player);
  expectDealtBy(read(underA), revealedA);
  Json rounds = history(player);
  ASSERT_EQ(rounds.size(), 2u);
  EXPECT_EQ(rounds[0]["serverSeed"], "") << "a round of the active seed shows none";
  expectDealtBy(rounds[1], revealedA);

  const Json revealedB = Rotate(player);
  rounds = history(player);
  ASSERT_EQ(rounds.size(), 2u);
  expectDealtBy(rounds[0], revealedB);
  expectDealtBy(rounds[1], revealedA);
  EXPECT_EQ(read(underB), rounds[0]);
  EXPECT_EQ(history(other).at(0)["serverSeed"], "") << "another player's rotations reveal nothing of theirs";
  EXPECT_EQ(history(other).at(0)["id"], theirs["id"]);
}

TEST_P(TournamentRound, ARoundLeftOpenIsFinishedAfterADayWithTheBestChoice) {
  TestPlayer player = server_.Register();
  const std::string starts[] = {R"({"game":"crazy4","table":0,"ante":100,"queensUp":0})",
                                R"({"game":"ddb","stake":100,"multiplier":2})"};
  std::vector<Json> rounds;
  for (const std::string& start : starts) {
    auto started = Start(server_, player, start);
    ASSERT_EQ(started.status, 200) << started.body;
    auto open = server_.Call("GET", "/tournament/rounds/open", "", player.Auth());
    ASSERT_EQ(open.status, 200) << open.body;
    EXPECT_EQ(open.json["id"], started.json["id"]);
    EXPECT_EQ(open.json["dealt"], started.json["dealt"]) << "the open round resumes as dealt";
    EXPECT_EQ(open.json["stack"], started.json["stack"]);
    // Each round starts just after the server's last (re)start: the first at noon, the second at 12:00:30.
    ASSERT_TRUE(server_.Restart(rounds.empty() ? "2024-03-07T11:59:00Z" : "2024-03-08T12:00:00Z"));
    EXPECT_EQ(server_.Call("GET", "/tournament/rounds/open", "", player.Auth()).status, 200) << "not yet a day";
    ASSERT_TRUE(server_.Restart(rounds.empty() ? "2024-03-07T12:00:30Z" : "2024-03-08T12:01:30Z"));
    EXPECT_EQ(server_.Call("GET", "/tournament/rounds/open", "", player.Auth()).status, 404) << "finished by the server";
    EXPECT_EQ(Act(server_, player, started.json, R"({"play":1})").status, 409);
    rounds.push_back(started.json);
  }
  const int64_t stack = Stack(player);
  // The history tells when the server finished each: a day after its start, not at it.
  auto history = server_.Call("GET", "/tournament/rounds", "", player.Auth());
  ASSERT_EQ(history.status, 200) << history.body;
  ASSERT_EQ(history.json["rounds"].size(), 2u);
  const std::string closedAt[] = {history.json["rounds"][1]["closedAt"], history.json["rounds"][0]["closedAt"]};
  EXPECT_GE(closedAt[0], "2024-03-07T12:00:30+00:00");
  EXPECT_LT(closedAt[0], "2024-03-07T13:00:00+00:00");
  EXPECT_GE(closedAt[1], "2024-03-08T12:01:30+00:00");
  EXPECT_LT(closedAt[1], "2024-03-08T13:00:00+00:00");

  const Json revealed = Rotate(player);
  int64_t expected = kEntry;
  for (const Json& started : rounds) {
    Json ended = {{"hold", Json::array()}, {"play", 0}};
    const auto key = KeyByHand(revealed["revealedSeed"], revealed["revealedClientSeed"], started["nonce"]);
    const rules::BestChoice best = rules::BestChoiceOf(ByTheRules(started, ended, key));
    ended = {{"hold", best.holds}, {"play", best.play}};
    const rules::RoundRecord finished = ByTheRules(started, ended, key);
    expected += finished.win - Debit(started) - finished.bets.play;
  }
  EXPECT_EQ(stack, expected);
}

// Others' abandoned rounds are swept at most once a second; a player's own is finished the moment
// they come back, even right after a sweep that came too early to see it. A server a day ahead
// sweeps, then the round starts on one at the day before, then the player comes back to the first:
// however slow the machine, the round is finished (by the next sweep, at worst).
TEST_P(TournamentRound, AComingBackPlayerFindsTheirDayOldRoundFinishedRightAfterASweep) {
  LiveServer dayAhead;
  ASSERT_TRUE(dayAhead.StartBeside(server_, "2024-03-07T12:01:00Z"));
  TestPlayer player = server_.Register();
  TestPlayer other = server_.Register();
  ASSERT_EQ(dayAhead.Call("GET", "/tournament/ranking", "", other.Auth()).status, 200);  // a sweep: nothing open
  auto left = Start(server_, player, R"({"game":"jacks","stake":100,"multiplier":1})");
  ASSERT_EQ(left.status, 200) << left.body;

  auto next = Start(dayAhead, player, R"({"game":"deuces","stake":100,"multiplier":1})");
  ASSERT_EQ(next.status, 200) << next.body;
  EXPECT_EQ(next.json["nonce"], 1);
  EXPECT_EQ(Act(dayAhead, player, left.json, R"({"hold":[]})").status, 409) << "the old round was finished";
  auto history = dayAhead.Call("GET", "/tournament/rounds", "", player.Auth());
  ASSERT_EQ(history.json["rounds"].size(), 1u);
  EXPECT_EQ(history.json["rounds"][0]["id"], left.json["id"]);
}

// A store left at the step before the index of open rounds alone (with the index of every
// round's state and the entries' stack index, and on SQLite the rounds' ids drawn through
// AUTOINCREMENT and the entries in a table of row ids) upgrades with its rounds and entries: the
// round open across the upgrade finishes, the closed ones are listed newest first, a new round's
// id follows the old ones and debits the kept stack, the ranking still answers, and the old
// indexes and AUTOINCREMENT are gone.
TEST_P(TournamentRound, AStoreOfTheStepBeforeTheOpenRoundsIndexUpgradesWithItsRoundsAndSeeds) {
  TestPlayer player = server_.Register();
  auto first = Start(server_, player, R"({"game":"jacks","stake":100,"multiplier":1})");
  ASSERT_EQ(first.status, 200) << first.body;
  auto firstEnded = Act(server_, player, first.json, R"({"hold":[0]})");
  ASSERT_EQ(firstEnded.status, 200) << firstEnded.body;
  auto open = Start(server_, player, R"({"game":"ddb","stake":200,"multiplier":1})");
  ASSERT_EQ(open.status, 200) << open.body;

  const std::string url = server_.DatabaseUrl();
  const bool sqlite = url.rfind("sqlite:", 0) == 0;
  auto connect = [&] {
    std::string error;
    auto db = sqlite ? server::OpenSqlite(url.substr(7), std::make_shared<server::SqliteWriteLock>(), &error)
                     : server::OpenPostgres(url, &error);
    EXPECT_TRUE(db) << error;
    return db;
  };
  server_.Process().Stop();
  {
    auto db = connect();
    ASSERT_TRUE(db);
    std::vector<std::string> back;
    if (sqlite) {
      back = {"CREATE TABLE rounds_before (id INTEGER PRIMARY KEY AUTOINCREMENT, player_id BIGINT NOT NULL"
              " REFERENCES players (id) ON DELETE CASCADE, week BIGINT NOT NULL, game TEXT NOT NULL, debit BIGINT NOT NULL,"
              " commitment TEXT NOT NULL, client_seed TEXT NOT NULL, nonce BIGINT NOT NULL, record TEXT NOT NULL,"
              " state TEXT NOT NULL, started_at BIGINT NOT NULL, finished_at BIGINT NOT NULL DEFAULT 0)",
              "INSERT INTO rounds_before SELECT * FROM tournament_rounds", "DROP TABLE tournament_rounds",
              "ALTER TABLE rounds_before RENAME TO tournament_rounds",
              "CREATE INDEX tournament_rounds_player ON tournament_rounds (player_id, id)",
              "CREATE TABLE entries_before (week BIGINT NOT NULL, player_id BIGINT NOT NULL REFERENCES players (id)"
              " ON DELETE CASCADE, stack BIGINT NOT NULL, dealer_run BIGINT NOT NULL DEFAULT 0,"
              " entered_at BIGINT NOT NULL, PRIMARY KEY (week, player_id))",
              "INSERT INTO entries_before SELECT week, player_id, stack, dealer_run, entered_at FROM tournament_entries",
              "DROP TABLE tournament_entries", "ALTER TABLE entries_before RENAME TO tournament_entries"};
    } else {
      back = {"DROP INDEX tournament_rounds_open"};
    }
    back.push_back("DROP TABLE tournament_revealed_seeds");
    for (const char* sql : {"CREATE INDEX tournament_rounds_state ON tournament_rounds (state, started_at)",
                            "CREATE INDEX tournament_entries_rank ON tournament_entries (week, stack DESC, entered_at,"
                            " player_id)",
                            "UPDATE schema_version SET version = 11"})
      back.push_back(sql);
    for (const std::string& sql : back) ASSERT_TRUE(db->Run(sql, {}).ok) << sql;
  }
  ASSERT_TRUE(server_.Restart(kNow));
  auto ended = Act(server_, player, open.json, R"({"hold":[1,2]})");
  ASSERT_EQ(ended.status, 200) << ended.body;
  auto history = server_.Call("GET", "/tournament/rounds", "", player.Auth());
  ASSERT_EQ(history.status, 200) << history.body;
  EXPECT_EQ(history.json["rounds"], (Json{ended.json, firstEnded.json}));
  auto next = Start(server_, player, R"({"game":"jacks","stake":100,"multiplier":1})");
  ASSERT_EQ(next.status, 200) << next.body;
  EXPECT_GT(next.json["id"].get<int64_t>(), open.json["id"].get<int64_t>());
  EXPECT_EQ(next.json["stack"], ended.json["stack"].get<int64_t>() - 100) << "the week's entry kept its stack";
  EXPECT_EQ(Stack(player), next.json["stack"]);
  ASSERT_EQ(Act(server_, player, next.json, R"({"hold":[]})").status, 200);
  const Json revealed = Rotate(player);
  for (const Json& round : server_.Call("GET", "/tournament/rounds", "", player.Auth()).json["rounds"])
    EXPECT_EQ(round["serverSeed"], revealed["revealedSeed"]) << "the upgraded store keeps the seeds it reveals";

  auto db = connect();
  ASSERT_TRUE(db);
  const char* indexes = sqlite ? "SELECT name FROM sqlite_master WHERE type = 'index'"
                               : "SELECT indexname FROM pg_indexes WHERE schemaname = current_schema()";
  std::vector<std::string> names;
  for (const auto& row : db->Run(indexes, {}).rows) names.push_back(row[0]);
  EXPECT_THAT(names, ::testing::IsSupersetOf({"tournament_rounds_open", "tournament_rounds_player"}));
  EXPECT_THAT(names, ::testing::Not(::testing::Contains("tournament_rounds_state")));
  EXPECT_THAT(names, ::testing::Not(::testing::Contains("tournament_entries_rank")));
  if (sqlite) {
    auto table = db->Run("SELECT sql FROM sqlite_master WHERE name = 'tournament_rounds'", {});
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_THAT(table.rows[0][0], ::testing::Not(::testing::HasSubstr("AUTOINCREMENT")));
    auto entries = db->Run("SELECT sql FROM sqlite_master WHERE name = 'tournament_entries'", {});
    ASSERT_EQ(entries.rows.size(), 1u);
    EXPECT_THAT(entries.rows[0][0], ::testing::HasSubstr("WITHOUT ROWID"));
  }
  EXPECT_EQ(db->Run("SELECT version FROM schema_version", {}).rows.at(0).at(0), "13");
}

TEST_P(TournamentRound, ServersOnOneDatabaseFinishEachOthersRounds) {
  LiveServer beside;
  ASSERT_TRUE(beside.StartBeside(server_, kNow));
  TestPlayer player = server_.Register();
  auto here = Start(server_, player, R"({"game":"deuces","stake":100,"multiplier":1})");
  ASSERT_EQ(here.status, 200) << here.body;
  EXPECT_EQ(Start(beside, player, R"({"game":"deuces","stake":100,"multiplier":1})").status, 409);
  auto there = Act(beside, player, here.json, R"({"hold":[0,1]})");
  ASSERT_EQ(there.status, 200) << there.body;
  EXPECT_EQ(Act(server_, player, here.json, R"({"hold":[0,1]})").status, 409);

  auto second = Start(beside, player, R"({"game":"twa","stake":100,"multiplier":1})");
  ASSERT_EQ(second.status, 200) << second.body;
  EXPECT_EQ(second.json["nonce"], 1) << "one nonce sequence for both servers";
  auto back = Act(server_, player, second.json, R"({"hold":[2]})");
  ASSERT_EQ(back.status, 200) << back.body;
  EXPECT_EQ(back.json["stack"], Stack(player));
}

TEST_P(TournamentRound, TheRankingListsTheWeekBestFirst) {
  TestPlayer first = server_.Register();
  TestPlayer second = server_.Register();
  TestPlayer idle = server_.Register();
  auto lost = Start(server_, second, R"({"game":"jacks","stake":1000,"multiplier":5})");
  ASSERT_EQ(lost.status, 200);
  ASSERT_EQ(Act(server_, second, lost.json, R"({"hold":[]})").status, 200);
  auto kept = Start(server_, first, R"({"game":"jacks","stake":100,"multiplier":1})");
  ASSERT_EQ(kept.status, 200);
  ASSERT_EQ(Act(server_, first, kept.json, R"({"hold":[0,1,2,3,4]})").status, 200);

  auto ranking = server_.Call("GET", "/tournament/ranking", "", idle.Auth());
  ASSERT_EQ(ranking.status, 200) << ranking.body;
  EXPECT_EQ(ranking.json["rank"], 0) << "not entered";
  EXPECT_EQ(ranking.json["weekEnds"], "2024-03-11T00:00:00+00:00");
  const Json& rows = ranking.json["rows"];
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_GE(rows[0]["stack"].get<int64_t>(), rows[1]["stack"].get<int64_t>());
  for (const auto* player : {&first, &second}) {
    auto own = server_.Call("GET", "/tournament/ranking", "", player->Auth()).json;
    const int64_t rank = own["rank"];
    ASSERT_TRUE(rank == 1 || rank == 2);
    EXPECT_EQ(rows[rank - 1]["id"], player->id);
    EXPECT_EQ(rows[rank - 1]["stack"], own["stack"]);
  }

  ASSERT_TRUE(server_.Restart("2024-03-12T12:00:00Z"));
  auto next = server_.Call("GET", "/tournament/ranking", "", first.Auth());
  ASSERT_EQ(next.status, 200) << next.body;
  EXPECT_TRUE(next.json["rows"].empty());
  EXPECT_EQ(next.json["lastWeek"], rows) << "last week's final standings";
}

INSTANTIATE_TEST_SUITE_P(Backends, TournamentRound, ::testing::Values("sqlite", "postgresql"));

}  // namespace
}  // namespace servertest
