// Recorded rounds as the hub shows them: their coins for the review at each kind of game (the
// machines' total bet, Three Way Action's deal stage, the table's bets per unit of Ante, a round
// without the coach's verdict), the costly mark, and the names and times of the history's rows.
#include "home/RoundViews.h"

#include <gtest/gtest.h>

namespace {

using coach::CoinFraction;

// Builds round records by hand and checks what the home views make of them. Machine fills in a
// machine game's record, with the coach's best and chosen values as fractions; tests then alter
// single fields to get a table round, a missing verdict or a tournament. The same records go
// through ReviewRoundOf for exact coin amounts, through HistoryRowOf for display text and through
// SessionOf for grouping.
rules::RoundRecord Machine(const char* game, std::int64_t stake, int multiplier, std::int64_t win, rules::Fraction best,
                           rules::Fraction chosen) {
  rules::RoundRecord r;
  r.game = game;
  r.stake = stake;
  r.multiplier = multiplier;
  r.win = win;
  r.pays = {win};
  r.coach = {true, {0, 1}, 0, best, chosen};
  return r;
}

TEST(RoundViews, ReviewCoinsAtEachKindOfGame) {
  struct Case {
    const char* name;
    rules::RoundRecord record;
    std::int64_t staked;
    CoinFraction best, chosen;
  };
  // The coach's values cover only the bet still open: 10 * 3/2 = 15 and 10 * 1/2 = 5, to which the
  // 20 already paid is added, giving 35 and 25.
  auto twa = Machine("twa", 10, 1, 30, {3, 2}, {1, 2});
  twa.pays = {20, 10, 0};  // the deal stage paid 20 whatever was held
  rules::RoundRecord table;
  table.game = "crazy4";
  table.table = 2;
  table.bets = {100, 100, 50, 300};
  table.decision = 3;
  table.win = 900;
  // The value is a net result per unit of Ante, so 1.80737 * 100 = 180.737 goes on top of the 550
  // staked.
  table.coach = {true, {}, 3, {1807370, 1000000}, {1807370, 1000000}};
  rules::RoundRecord folded = table;
  folded.bets.play = 0;
  folded.decision = 0;
  folded.win = 0;
  // Folding leaves 250 staked, and -2 units of 100 bring that down to a credit of 50.
  folded.coach.chosenValue = {-2, 1};
  rules::RoundRecord plain = Machine("jacks", 5, 1, 10, {}, {});
  plain.coach.present = false;
  const Case cases[] = {
      {"jacks at 5 x 5", Machine("jacks", 5, 5, 0, {7, 5}, {6, 5}), 25, CoinFraction{35}, CoinFraction{30}},
      {"three way action", twa, 10, CoinFraction{35}, CoinFraction{25}},
      {"table played 3x", table, 550, *coach::Add(CoinFraction{550}, CoinFraction::Of(180737, 1000)),
       *coach::Add(CoinFraction{550}, CoinFraction::Of(180737, 1000))},
      {"table folded", folded, 250, *coach::Add(CoinFraction{250}, CoinFraction::Of(180737, 1000)), CoinFraction{50}},
      {"no verdict", plain, 5, CoinFraction{10}, CoinFraction{10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto round = home::ReviewRoundOf(c.record);
    EXPECT_EQ(round.staked, c.staked);
    EXPECT_EQ(round.credited, c.record.win);
    EXPECT_EQ(round.bestCredit, c.best);
    EXPECT_EQ(round.chosenCredit, c.chosen);
  }
  // The fold's chosen credit of 50 lies far below its best of about 431; the 3x play's two credits
  // are equal.
  EXPECT_TRUE(home::HistoryRowOf(folded).costly);
  EXPECT_FALSE(home::HistoryRowOf(table).costly);
}

TEST(RoundViews, RowsNameTheGameTheHandAndTheTime) {
  auto r = Machine("ddb", 5, 1, 0, {1, 1}, {1, 1});
  r.hands = {"FourAcesWith2To4"};
  r.time = "2026-12-23T18:05:00+01:00";
  auto row = home::HistoryRowOf(r);
  EXPECT_EQ(row.game, "Double Double Bonus");
  EXPECT_EQ(row.hand, "Four Aces With 2 To 4");
  // The clock time is shown as recorded, with its offset; converted to UTC it would read 17:05.
  EXPECT_EQ(row.time, "23 Dec 18:05");
  EXPECT_EQ(row.stake, "$5");
  EXPECT_EQ(row.win, "-");
  EXPECT_EQ(home::HandTitle(""), "Nothing");
  rules::RoundRecord table;
  table.game = "crazy4";
  table.table = 0;
  table.decision = 0;
  // Table numbers count from 0 in the record and from 1 in the title.
  EXPECT_EQ(home::GameTitle(table), "Crazy 4 Poker #1");
  EXPECT_EQ(home::ResultTitle(table), "Fold");
}

TEST(RoundViews, ATournamentRowIsTaggedAndCountsChips) {
  auto r = Machine("jacks", 400, 5, 4000, {1, 1}, {1, 1});
  r.coach = {};
  r.hands = {"JacksOrBetter"};
  r.tournament = {9, std::string(64, 'a'), "mine", ""};
  auto row = home::HistoryRowOf(r);
  EXPECT_TRUE(row.tournament);
  // The row shows the total bet, 400 * 5 = 2,000, in chips and not in dollars.
  EXPECT_EQ(row.stake, "2K chips");
  EXPECT_EQ(row.win, "4K chips");
  EXPECT_FALSE(home::HistoryRowOf(Machine("jacks", 400, 5, 4000, {1, 1}, {1, 1})).tournament);
}

TEST(RoundViews, ASessionKeepsTournamentRoundsApart) {
  core::RoundHistory history;
  auto device = Machine("jacks", 5, 1, 0, {1, 1}, {1, 1});
  auto tournament = device;
  tournament.tournament = {9, std::string(64, 'a'), "mine", ""};
  // The history numbers the rounds 1 to 5 in the order they are added, which the expected ids rely
  // on.
  for (const auto& round : {device, device, tournament, tournament, device}) history.Add(round);
  const auto ids = [](const std::vector<rules::RoundRecord>& session) {
    std::vector<std::int64_t> out;
    for (const auto& round : session) out.push_back(round.id);
    return out;
  };
  EXPECT_EQ(ids(home::SessionOf(history, 1)), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(ids(home::SessionOf(history, 4)), (std::vector<std::int64_t>{3, 4}));
  // Round 5 equals rounds 1 and 2 in all that was set, yet the tournament rounds between them end
  // the first session, so it stands alone.
  EXPECT_EQ(ids(home::SessionOf(history, 5)), (std::vector<std::int64_t>{5}));
}

}  // namespace
