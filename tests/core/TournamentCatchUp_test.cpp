// The history's catch-up from the server's closed tournament rounds: the rounds it misses come in
// oldest first at their closed time in local time, those it holds (recorded at their closed
// answer or caught up before) never twice, an open round not at all; the seeds revealed with
// them reach the rounds dealt under them; the history's lookup by the server's round id, across
// a restart and in a file written before it had its column.
#include "core/TournamentCatchUp.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "core/DateTimeText.h"
#include "core/TournamentRecord.h"
#include "rules/SeedCommitment.h"
#include "engine/Engine.h"
#include "engine/TempDir.h"

namespace core {
namespace {

// A closed machine round of the server's answer, round `id`, closed at `closedAt` (UTC).
online::TournamentRoundAnswer Closed(std::int64_t id, std::string closedAt) {
  online::TournamentRoundAnswer answer;
  answer.id = id;
  answer.game = "jacks";
  answer.state = "closed";
  answer.commitment = std::string(64, 'c');
  answer.clientSeed = "mine";
  answer.nonce = id - 1;
  answer.stake = 100;
  answer.multiplier = 1;
  answer.dealt = {"2C", "3D", "4H", "5S", "7C"};
  answer.final = answer.dealt;
  answer.hands = {""};
  answer.pays = {0};
  answer.stack = 50'000 - 100 * id;
  answer.closedAt = std::move(closedAt);
  return answer;
}

std::vector<std::int64_t> RoundIdsOldestFirst(const RoundHistory& history) {
  std::vector<std::int64_t> ids;
  for (const auto& round : history.Page(0, 100)) ids.insert(ids.begin(), round.tournament.round);
  return ids;
}

class TournamentCatchUp : public ::testing::Test {
 protected:
  // Local time one hour east of UTC, so a closed time shows converted.
  void SetUp() override {
    engine::Engine::Get().clock().SetNow(*DateTimeText::Parse("2026-12-24T12:00:00+00:00"), 60);
  }
  void TearDown() override { engine::Engine::Get().clock().Reset(); }
};

TEST_F(TournamentCatchUp, TheMissedRoundsComeInOldestFirstAtTheirClosedLocalTime) {
  RoundHistory history;
  const std::vector<online::TournamentRoundAnswer> newestFirst = {Closed(3, "2026-12-23T17:30:00+00:00"),
                                                                  Closed(2, "2026-12-23T17:20:00+00:00"),
                                                                  Closed(1, "2026-12-23T17:10:00+00:00")};
  EXPECT_EQ(CatchUpTournamentRounds(history, newestFirst), 3);
  EXPECT_EQ(RoundIdsOldestFirst(history), (std::vector<std::int64_t>{1, 2, 3}));
  const auto newest = history.Page(0, 1).at(0);
  EXPECT_EQ(newest.time, "2026-12-23T18:30:00+01:00");
  EXPECT_EQ(newest.balanceAfter, 49'700);
  EXPECT_EQ(newest.tournament.commitment, std::string(64, 'c'));

  EXPECT_EQ(CatchUpTournamentRounds(history, newestFirst), 0) << "caught up once";
  EXPECT_EQ(history.Count(), 3);
}

TEST_F(TournamentCatchUp, ARoundAlreadyHeldOrStillOpenIsNotAdded) {
  RoundHistory history;
  // Recorded at its closed answer, as the desk does; then a round played on the device.
  EXPECT_EQ(CatchUpTournamentRounds(history, {Closed(2, "2026-12-23T17:20:00+00:00")}), 1);
  rules::RoundRecord own;
  own.game = "deuces";
  own.multiplier = 1;
  history.Add(own);
  online::TournamentRoundAnswer open = Closed(4, "");
  open.state = "open";
  const std::vector<online::TournamentRoundAnswer> newestFirst = {open, Closed(3, "2026-12-23T17:30:00+00:00"),
                                                                  Closed(2, "2026-12-23T17:20:00+00:00"),
                                                                  Closed(1, "2026-12-23T17:10:00+00:00")};
  EXPECT_EQ(CatchUpTournamentRounds(history, newestFirst), 2);
  EXPECT_EQ(RoundIdsOldestFirst(history), (std::vector<std::int64_t>{2, 0, 1, 3}));
  // The desk's own record of a closed answer after the catch-up adds nothing either.
  EXPECT_EQ(CatchUpTournamentRounds(history, {Closed(3, "2026-12-23T17:30:00+00:00")}), 0);
  EXPECT_EQ(history.Count(), 4);
}

// A seed revealed elsewhere comes with the rounds' answers: it reaches the rounds held already and
// those caught up with it, and a seed that does not hash to its round's commitment is kept nowhere.
TEST_F(TournamentCatchUp, EachRoundsRevealedSeedReachesTheRoundsDealtUnderIt) {
  RoundHistory history;
  const rules::DealSeed seedA = rules::SeedFromNumber(1), seedB = rules::SeedFromNumber(2);
  auto under = [](online::TournamentRoundAnswer round, const rules::DealSeed& seed) {
    round.commitment = rules::SeedCommitment(seed);
    return round;
  };
  const auto heldA = under(Closed(1, "2026-12-23T17:10:00+00:00"), seedA);
  ASSERT_EQ(CatchUpTournamentRounds(history, {heldA}), 1);

  auto revealedA = heldA, newA = under(Closed(2, "2026-12-23T17:20:00+00:00"), seedA);
  auto newB = under(Closed(3, "2026-12-23T17:30:00+00:00"), seedB);
  revealedA.serverSeed = newA.serverSeed = rules::SeedHex(seedA);
  newB.serverSeed = rules::SeedHex(seedA);  // not the seed B's commitment was made to
  EXPECT_EQ(CatchUpTournamentRounds(history, {newB, newA, revealedA}), 2);

  std::vector<std::string> seeds;
  for (const auto& round : history.Page(0, 100)) seeds.insert(seeds.begin(), round.tournament.serverSeed);
  EXPECT_EQ(seeds, (std::vector<std::string>{rules::SeedHex(seedA), rules::SeedHex(seedA), ""}));
  EXPECT_EQ(history.RevealedSeed(rules::SeedCommitment(seedB)), "") << "a wrong seed is kept for no commitment";
}

TEST_F(TournamentCatchUp, ARoundWithoutAReadableClosedTimeTakesTheClocks) {
  RoundHistory history;
  for (const char* closedAt : {"", "yesterday"}) {
    const std::int64_t id = history.Count() + 1;
    EXPECT_EQ(CatchUpTournamentRounds(history, {Closed(id, closedAt)}), 1) << closedAt;
    EXPECT_EQ(history.Page(0, 1).at(0).time, "2026-12-24T13:00:00+01:00") << closedAt;
  }
}

TEST_F(TournamentCatchUp, TheHistoryFindsATournamentRoundByItsServerIdAcrossARestart) {
  TempDir folder;
  const auto file = folder.path() / "rounds.db";
  {
    RoundHistory history;
    ASSERT_TRUE(history.Open(file));
    history.Add(TournamentRecordOf(Closed(41, ""), ""));
    EXPECT_TRUE(history.HoldsTournamentRound(41));
    EXPECT_FALSE(history.HoldsTournamentRound(42));
    EXPECT_FALSE(history.HoldsTournamentRound(0)) << "the device's own rounds are no tournament round";
  }
  RoundHistory history;
  ASSERT_TRUE(history.Open(file));
  EXPECT_TRUE(history.HoldsTournamentRound(41));
  EXPECT_FALSE(history.HoldsTournamentRound(42));
}

TEST_F(TournamentCatchUp, AFileWrittenBeforeTheRoundIdColumnFindsItsTournamentRounds) {
  TempDir folder;
  const auto file = folder.path() / "rounds.db";
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string line = rules::RoundRecordLine(TournamentRecordOf(Closed(7, "2026-12-23T17:00:00+00:00"), "x"));
    const std::string sql =
        "CREATE TABLE rounds (id INTEGER PRIMARY KEY, line TEXT NOT NULL, balanceBefore INTEGER NOT NULL DEFAULT 0,"
        " balanceAfter INTEGER NOT NULL DEFAULT 0, commitment TEXT);"
        "INSERT INTO rounds (id, line, commitment) VALUES (1, '" + line + "', '" + std::string(64, 'c') + "');";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  RoundHistory history;
  ASSERT_TRUE(history.Open(file));
  EXPECT_TRUE(history.HoldsTournamentRound(7));
  EXPECT_EQ(CatchUpTournamentRounds(history, {Closed(8, ""), Closed(7, "")}), 1);
  EXPECT_EQ(RoundIdsOldestFirst(history), (std::vector<std::int64_t>{7, 8}));
}

}  // namespace
}  // namespace core
