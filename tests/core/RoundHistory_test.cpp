// The round history: ids in the order played, pages newest first, only the newest 10,000 kept,
// kept across a restart, and a damaged file moved aside for a new one.
#include "core/RoundHistory.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/TempDir.h"

namespace core {
namespace {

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
  for (std::int64_t i = 1; i <= RoundHistory::kKept + 3; ++i) history.Add(Round(i));
  EXPECT_EQ(history.Count(), RoundHistory::kKept);
  std::vector<std::int64_t> oldest;
  history.ForEachLine([&](const std::string& line) {
    if (oldest.empty()) oldest.push_back(rules::ParseRoundRecord(line, nullptr)->id);
  });
  EXPECT_EQ(oldest, (std::vector<std::int64_t>{4}));
}

TEST(RoundHistory, KeepsItsRoundsAcrossARestart) {
  TempDir folder;
  const auto file = folder.path() / "rounds.db";
  {
    RoundHistory history;
    ASSERT_TRUE(history.Open(file));
    history.Add(Round(7));
  }
  RoundHistory history;
  ASSERT_TRUE(history.Open(file));
  EXPECT_EQ(history.Add(Round(8)), 2);
  EXPECT_EQ(Wins(history.Page(0, 5)), (std::vector<std::int64_t>{8, 7}));
}

TEST(RoundHistory, ADamagedFileIsMovedAsideForANewOne) {
  TempDir folder;
  const auto file = folder.path() / "rounds.db";
  std::ofstream(file) << "this is no database, just text long enough to fill a header page.............";
  RoundHistory history;
  EXPECT_TRUE(history.Open(file));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "rounds.db.damaged"));
  EXPECT_EQ(history.Add(Round(1)), 1);
}

TEST(RoundHistory, ARoundWithoutATimeTakesTheClocks) {
  RoundHistory history;
  rules::RoundRecord round = Round(1);
  round.time.clear();
  history.Add(round);
  EXPECT_FALSE(history.Page(0, 1).at(0).time.empty());
}

}  // namespace
}  // namespace core
