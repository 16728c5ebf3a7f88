// The round history: ids in the order played, pages newest first, only the newest 10,000 kept,
// kept across a restart, a damaged file moved aside for a new one, and the balances read without
// the lines, from a new file and from one written before they had columns of their own.
#include "core/RoundHistory.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <utility>

#include "engine/TempDir.h"
#include "rules/SeedCommitment.h"
#include "rules/TournamentKey.h"

namespace core {
namespace {

// The win serves as a label by which the tests recognise a round. The time is filled in so that
// Add has no need to take the clock's, and the id is left for Add to give.
rules::RoundRecord Round(std::int64_t win) {
  rules::RoundRecord record;
  record.time = "2026-12-23T18:00:00+01:00";
  record.game = "jacks";
  record.multiplier = 1;
  record.win = win;
  return record;
}

std::vector<std::int64_t> Wins(const std::vector<rules::RoundRecord>& rounds) {
  std::vector<std::int64_t> wins;
  for (const auto& round : rounds) wins.push_back(round.win);
  return wins;
}

// Page takes the id to start below and the most rounds to return, with 0 meaning from the newest.
// The last id of one page is thus the start of the next: the first page ends at id 4, so the
// second holds ids 3, 2 and 1, and nothing lies below id 1.
TEST(RoundHistory, PagesNewestFirst) {
  RoundHistory history;
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(history.Add(Round(i * 10)), i);
  const auto first = history.Page(0, 2);
  EXPECT_EQ(Wins(first), (std::vector<std::int64_t>{50, 40}));
  EXPECT_EQ(first[0].id, 5);
  EXPECT_EQ(Wins(history.Page(first.back().id, 10)), (std::vector<std::int64_t>{30, 20, 10}));
  EXPECT_TRUE(history.Page(1, 10).empty());
}

TEST(RoundHistory, KeepsOnlyTheNewestRounds) {
  RoundHistory history;
  // Three rounds over the limit push out ids 1 to 3, so the oldest one left is id 4. Ids are not
  // renumbered when old rounds go.
  for (std::int64_t i = 1; i <= RoundHistory::kKept + 3; ++i) history.Add(Round(i));
  EXPECT_EQ(history.Count(), RoundHistory::kKept);
  std::vector<std::int64_t> oldest;
  // The lines come oldest first, so only the first one is parsed.
  history.ForEachLine([&](const std::string& line) {
    if (oldest.empty()) oldest.push_back(rules::ParseRoundRecord(line, nullptr)->id);
  });
  EXPECT_EQ(oldest, (std::vector<std::int64_t>{4}));
}

TEST(RoundHistory, KeepsItsRoundsAcrossARestart) {
  TempDir folder;
  const auto file = folder.path() / "rounds.db";
  {
    // The inner scope destroys this history before the second one opens the same file, which
    // stands in for the restart.
    RoundHistory history;
    ASSERT_TRUE(history.Open(file));
    history.Add(Round(7));
  }
  RoundHistory history;
  ASSERT_TRUE(history.Open(file));
  // Id 2 shows that the numbering goes on from the stored rounds.
  EXPECT_EQ(history.Add(Round(8)), 2);
  EXPECT_EQ(Wins(history.Page(0, 5)), (std::vector<std::int64_t>{8, 7}));
}

TEST(RoundHistory, ADamagedFileIsMovedAsideForANewOne) {
  TempDir folder;
  const auto file = folder.path() / "rounds.db";
  std::ofstream(file) << "this is no database, just text long enough to fill a header page.............";
  RoundHistory history;
  // Open still succeeds, because an empty database takes the damaged file's place; the next round
  // therefore gets id 1.
  EXPECT_TRUE(history.Open(file));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "rounds.db.damaged"));
  EXPECT_EQ(history.Add(Round(1)), 1);
}

using Balances = std::vector<std::pair<std::int64_t, std::int64_t>>;

Balances BalancesOf(const RoundHistory& history) {
  Balances balances;
  history.ForEachBalance([&](std::int64_t before, std::int64_t after) { balances.emplace_back(before, after); });
  return balances;
}

// The win stays 0 whatever the two balances are, so these records suit tests of storage, not of
// payouts.
rules::RoundRecord Played(std::int64_t before, std::int64_t after) {
  rules::RoundRecord record = Round(0);
  record.balanceBefore = before;
  record.balanceAfter = after;
  return record;
}

// A tournament round dealt under `serverSeed`'s commitment, its seed not revealed.
rules::RoundRecord TournamentRound(const rules::DealSeed& serverSeed, std::uint64_t nonce, std::int64_t stack) {
  rules::RoundRecord record = Played(stack, stack - 5);
  // Only the nonce is known before the reveal; the key's seed follows from the server seed.
  record.key = {rules::DealSeed{}, nonce};
  // The added 100 keeps the server's round id from being 0, the value of a round played on the
  // device. Nonce 0 gives id 100 under every seed, so rounds of different commitments can share an
  // id here.
  record.tournament = {static_cast<std::int64_t>(nonce) + 100, rules::SeedCommitment(serverSeed), "mine", ""};
  return record;
}

TEST(RoundHistory, ReadsTheBalancesOldestFirst) {
  RoundHistory history;
  history.Add(Played(1000, 975));
  // The gap from 975 to 1200 is deliberate: each pair is returned as recorded, not worked out from
  // its neighbour.
  history.Add(Played(1200, 1450));
  EXPECT_EQ(BalancesOf(history), (Balances{{1000, 975}, {1200, 1450}}));
}

TEST(RoundHistory, AFileWithoutBalanceColumnsGainsThemFromItsLines) {
  TempDir folder;
  const auto file = folder.path() / "rounds.db";
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The line goes into the SQL between single quotes, so the record's texts must not contain
    // one.
    const std::string line = rules::RoundRecordLine(Played(500, 1500));
    const std::string sql = "CREATE TABLE rounds (id INTEGER PRIMARY KEY, line TEXT NOT NULL);"
                            "INSERT INTO rounds (id, line) VALUES (1, '" + line + "');";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  RoundHistory history;
  ASSERT_TRUE(history.Open(file));
  EXPECT_EQ(history.Add(Played(1500, 1400)), 2);
  // The table was created without balance columns, so 500 and 1500 can only have come from the
  // stored line.
  EXPECT_EQ(BalancesOf(history), (Balances{{500, 1500}, {1500, 1400}}));
  EXPECT_EQ(history.Page(0, 5).size(), 2u);
  // It takes tournament rounds and their seeds too.
  const rules::DealSeed serverSeed = rules::SeedFromNumber(9);
  EXPECT_EQ(history.Add(TournamentRound(serverSeed, 0, 50'000)), 3);
  EXPECT_TRUE(history.KeepRevealedSeed(rules::SeedCommitment(serverSeed), rules::SeedHex(serverSeed)));
  EXPECT_EQ(history.Page(0, 1).at(0).tournament.serverSeed, rules::SeedHex(serverSeed));
  EXPECT_EQ(BalancesOf(history), (Balances{{500, 1500}, {1500, 1400}}));
}

TEST(RoundHistory, ARoundWithoutATimeTakesTheClocks) {
  RoundHistory history;
  rules::RoundRecord round = Round(1);
  // Round sets a time, which has to be cleared for Add to fill it in.
  round.time.clear();
  history.Add(round);
  EXPECT_FALSE(history.Page(0, 1).at(0).time.empty());
}

std::vector<std::string> ServerSeedsOf(const RoundHistory& history) {
  std::vector<std::string> seeds;
  // Pages run newest first, so inserting at the front turns them oldest first. A round without a
  // revealed seed gives an empty text.
  for (const auto& round : history.Page(0, 100)) seeds.insert(seeds.begin(), round.tournament.serverSeed);
  return seeds;
}

TEST(RoundHistory, ARevealedSeedReachesItsTournamentRoundsKeptAndAddedLater) {
  TempDir folder;
  const auto file = folder.path() / "rounds.db";
  const rules::DealSeed revealed = rules::SeedFromNumber(1), stillSecret = rules::SeedFromNumber(2);
  const std::string hex = rules::SeedHex(revealed);
  {
    RoundHistory history;
    ASSERT_TRUE(history.Open(file));
    history.Add(TournamentRound(revealed, 0, 50'000));
    history.Add(Played(1000, 975));
    history.Add(TournamentRound(stillSecret, 0, 49'995));
    EXPECT_FALSE(history.KeepRevealedSeed(rules::SeedCommitment(revealed), rules::SeedHex(stillSecret)))
        << "a seed that does not hash to the commitment is not kept";
    EXPECT_EQ(ServerSeedsOf(history), (std::vector<std::string>{"", "", ""}));
    ASSERT_TRUE(history.KeepRevealedSeed(rules::SeedCommitment(revealed), hex));
    // Only the first round changes: the second is the device's own and the third was dealt under
    // the other commitment.
    EXPECT_EQ(ServerSeedsOf(history), (std::vector<std::string>{hex, "", ""}));
    // Starting below id 2 with a count of 1 picks out the first round.
    const auto round = history.Page(2, 1).at(0);
    EXPECT_EQ(round.key, rules::TournamentKey(revealed, "mine", 0)) << "the round's key follows from the seed";
  }
  // Kept in the file: a round dealt under that commitment and stored after a restart gets it.
  RoundHistory history;
  ASSERT_TRUE(history.Open(file));
  EXPECT_EQ(history.RevealedSeed(rules::SeedCommitment(revealed)), hex);
  EXPECT_EQ(history.RevealedSeed(rules::SeedCommitment(stillSecret)), "");
  // The record is added with no server seed; the history fills it in, and the key with it, from
  // the seed kept for that commitment.
  history.Add(TournamentRound(revealed, 1, 49'990));
  EXPECT_EQ(ServerSeedsOf(history), (std::vector<std::string>{hex, "", "", hex}));
  EXPECT_EQ(history.Page(0, 1).at(0).key, rules::TournamentKey(revealed, "mine", 1));
}

// A tournament stack is counted apart from the player's balance. Were its round included, a pair
// starting at 50,000 would stand between two rounds that join at 975.
TEST(RoundHistory, TheBalancesLeaveTournamentRoundsOut) {
  RoundHistory history;
  history.Add(Played(1000, 975));
  history.Add(TournamentRound(rules::SeedFromNumber(1), 0, 50'000));
  history.Add(Played(975, 1200));
  EXPECT_EQ(BalancesOf(history), (Balances{{1000, 975}, {975, 1200}}));
}

}  // namespace
}  // namespace core
