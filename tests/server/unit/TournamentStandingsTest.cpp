// The tournament's standings in memory against a store of entries the test controls: the order
// (stack, then the earlier entry, then the id) with each player's rank, this process's rounds
// shown at once, other servers' rounds and names after a refresh, a round committed while a load
// reads kept, only the shown rows named, and a failing store.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "server/Clock.h"
#include "server/TournamentStandings.h"

namespace {

using server::RankedEntry;

// The week's key, also used as a point on the manual clock: the fixture's clock starts 5'000'000
// after it, which is five refresh intervals.
constexpr int64_t kWeek = 1'000'000'000;
constexpr int64_t kRefresh = 1'000'000;

// Entries by week, as other servers and this one committed them; the rest is never called.
class EntryStore final : public server::TournamentStore {
 public:
  // Plays the shared database. Writing here without calling Changed stands for another server's
  // commit, which the standings can only learn of by reading again.
  std::map<int64_t, std::vector<RankedEntry>> weeks;
  bool failing = false;
  // Counts calls of Entries and Names together, failed ones included, so an unchanged count proves
  // that an answer came from memory.
  int reads = 0;
  // The longest id list of any call so far, not that of the latest one.
  size_t mostNamesAsked = 0;
  std::function<void()> duringRead;  // what commits while a read is under way

  std::optional<std::vector<RankedEntry>> Entries(int64_t week) override {
    ++reads;
    if (failing) return std::nullopt;
    // This is a copy, so the stored names survive the clearing below. An unknown week is created
    // empty by the lookup and reads as a week without entries, not as a failure.
    auto entries = weeks[week];
    for (RankedEntry& entry : entries) entry.name.clear();  // names come from Names
    // The exchange empties the hook before calling it, so it runs for one read only. The copy
    // above is already taken, so whatever the hook commits is missing from the entries returned.
    if (duringRead) std::exchange(duringRead, nullptr)();
    return entries;
  }
  std::optional<std::vector<std::pair<int64_t, std::string>>> Names(const std::vector<int64_t>& ids) override {
    ++reads;
    mostNamesAsked = std::max(mostNamesAsked, ids.size());
    if (failing) return std::nullopt;
    std::vector<std::pair<int64_t, std::string>> names;
    // Looks through every week, so a player entered in two weeks is returned twice, and an id that
    // is in no week gets no row.
    for (const auto& [week, entries] : weeks)
      for (const RankedEntry& entry : entries)
        if (std::find(ids.begin(), ids.end(), entry.playerId) != ids.end()) names.emplace_back(entry.playerId, entry.name);
    return names;
  }
  // Replaces the player's entry in place, or appends it if the player has none. Positions
  // therefore stay stable, which the pop_back in a test below relies on.
  void Put(int64_t week, RankedEntry entry) {
    auto& entries = weeks[week];
    auto same = std::find_if(entries.begin(), entries.end(), [&](const RankedEntry& e) { return e.playerId == entry.playerId; });
    if (same != entries.end()) *same = entry;
    else entries.push_back(entry);
  }

  // For these optional results {} is an empty optional, not an empty list or a default value.
  std::optional<server::TournamentSeeds> Seeds(int64_t, const server::TournamentSeeds&) override { return {}; }
  server::RotateOutcome Rotate(int64_t, const std::string&, const std::string&, server::TournamentSeeds*) override {
    return server::RotateOutcome::Failed;
  }
  server::StartOutcome StartRound(int64_t, int64_t, int64_t, int64_t, int64_t, const server::DealRound&,
                                  server::TournamentRound*, int64_t*) override {
    return server::StartOutcome::Failed;
  }
  server::FinishOutcome FinishRound(int64_t, int64_t, int64_t, const server::EndRound&, server::TournamentRound*,
                                    int64_t*) override {
    return server::FinishOutcome::Failed;
  }
  std::optional<server::TournamentRound> OpenRound(int64_t, bool* failed) override {
    *failed = true;
    return {};
  }
  std::optional<server::TournamentRound> RoundOf(int64_t, int64_t, bool* failed) override {
    *failed = true;
    return {};
  }
  std::optional<std::vector<server::TournamentRound>> ClosedRounds(int64_t, int) override { return {}; }
  std::optional<std::vector<server::TournamentRound>> StaleRounds(int64_t, int) override { return {}; }
  std::optional<int64_t> Stack(int64_t, int64_t) override { return {}; }
};

class TournamentStandingsTest : public ::testing::Test {
 protected:
  std::vector<int64_t> TopIds(int limit, int64_t week = kWeek) {
    std::vector<int64_t> ids;
    // The view is kept in a local because looping directly over the top of a returned temporary
    // could leave the loop with a destroyed list. It is dereferenced unchecked, so callers need a
    // week that can be read.
    const auto view = standings_.Standing(week, limit, 0);
    for (const RankedEntry& entry : view->top) ids.push_back(entry.playerId);
    return ids;
  }
  // Gives rank, then stack; a player who has not entered yields {0, 0}.
  std::pair<int64_t, int64_t> RankOf(int64_t playerId) {
    auto view = standings_.Standing(kWeek, 10, playerId);
    return {view->rank, view->stack};
  }

  EntryStore store_;
  server::Clock clock_ = server::Clock::Manual(kWeek + 5'000'000);
  // Declared after the store and the clock it works on, so it is built after them and destroyed
  // before them.
  server::TournamentStandings standings_{store_, clock_, kRefresh};
};

TEST_F(TournamentStandingsTest, RanksByStackThenTheEarlierEntryThenTheId) {
  store_.weeks[kWeek] = {{4, "d", 700, 30}, {2, "b", 900, 50}, {3, "c", 700, 20}, {1, "a", 700, 20}, {5, "e", 100, 1}};
  auto view = standings_.Standing(kWeek, 3, 3);
  ASSERT_TRUE(view);
  ASSERT_EQ(view->top.size(), 3u);
  EXPECT_EQ(view->top[0].playerId, 2);
  EXPECT_EQ(view->top[0].name, "b");
  EXPECT_EQ(view->top[0].stack, 900);
  // Player 2 leads with 900. Of the three with 700, players 1 and 3 entered at 20 and are split by
  // id, and player 4 follows with 30. Player 5 entered first of all, but 100 is the smallest
  // stack.
  EXPECT_EQ(TopIds(10), (std::vector<int64_t>{2, 1, 3, 4, 5}));
  EXPECT_EQ(RankOf(3), (std::pair<int64_t, int64_t>{3, 700}));
  EXPECT_EQ(RankOf(5), (std::pair<int64_t, int64_t>{5, 100}));
  EXPECT_EQ(RankOf(9), (std::pair<int64_t, int64_t>{0, 0})) << "not entered";
  // The store knows no such week, and that still gives a view, only with no rows.
  EXPECT_TRUE(standings_.Standing(kWeek - 7, 10, 1)->top.empty()) << "another week";
}

TEST_F(TournamentStandingsTest, ThisProcesssRoundsShowAtOnceAndOthersAfterARefresh) {
  store_.weeks[kWeek] = {{1, "a", 500, 10}, {2, "b", 400, 20}};
  ASSERT_EQ(TopIds(10), (std::vector<int64_t>{1, 2}));
  const int reads = store_.reads;

  store_.Put(kWeek, {2, "b", 800, 20});
  standings_.Changed(kWeek, 2, 800, clock_.NowMicros());  // the entry's own time is kept
  EXPECT_EQ(TopIds(10), (std::vector<int64_t>{2, 1}));
  EXPECT_EQ(RankOf(2), (std::pair<int64_t, int64_t>{1, 800}));
  EXPECT_EQ(store_.reads, reads) << "answered from memory";

  store_.Put(kWeek, {1, "a", 900, 10});  // another server's round
  EXPECT_EQ(TopIds(10), (std::vector<int64_t>{2, 1})) << "before the refresh";
  // Exactly one interval since the load is enough to make the next call read again.
  clock_.Advance(kRefresh);
  EXPECT_EQ(TopIds(10), (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(RankOf(1), (std::pair<int64_t, int64_t>{1, 900}));

  // The last entry is player 2, because Put replaced that entry where it stood.
  store_.weeks[kWeek].pop_back();  // a player deleted on another server
  store_.Put(kWeek, {1, "renamed", 900, 10});
  clock_.Advance(kRefresh);
  auto view = standings_.Standing(kWeek, 10, 1);
  ASSERT_TRUE(view);
  ASSERT_EQ(view->top.size(), 1u);
  EXPECT_EQ(view->top[0].name, "renamed");
}

// Only the rows shown are named: a week of many entries is read without its players' rows.
TEST_F(TournamentStandingsTest, OnlyTheTopRowsNamesAreRead) {
  // Stack equals id, so player N ranks 501 - N: the top three are 500, 499 and 498, and player 250
  // is at 251.
  for (int64_t id = 1; id <= 500; ++id) store_.Put(kWeek, {id, "p" + std::to_string(id), id, 0});
  auto view = standings_.Standing(kWeek, 3, 250);
  ASSERT_TRUE(view);
  ASSERT_EQ(view->top.size(), 3u);
  EXPECT_EQ(view->top[0].name, "p500");
  EXPECT_EQ(view->top[2].name, "p498");
  EXPECT_EQ(view->rank, 251);
  // Player 250 is ranked without being named, so no call asked for more than the three shown rows.
  EXPECT_EQ(store_.mostNamesAsked, 3u);
}

TEST_F(TournamentStandingsTest, ARoundCommittedWhileALoadReadsIsKept) {
  store_.weeks[kWeek] = {{1, "a", 500, 10}, {2, "b", 400, 20}};
  ASSERT_EQ(TopIds(10), (std::vector<int64_t>{1, 2}));
  // Makes the next call re-read the week, and that read is the one that fires the hook.
  clock_.Advance(kRefresh);
  // The refresh read the entries just before this process's round committed.
  store_.duringRead = [&] {
    store_.Put(kWeek, {2, "b", 600, 20});
    // This enters the standings on the same thread while Standing is still waiting for the store,
    // so Standing must not hold a lock across the read that Changed would wait for.
    standings_.Changed(kWeek, 2, 600, 0);
  };
  // The entries read still give player 2 a stack of 400, behind player 1's 500. Only if the 600
  // reported during the read outlasts them does player 2 come first.
  EXPECT_EQ(TopIds(10), (std::vector<int64_t>{2, 1}));
  EXPECT_EQ(RankOf(2), (std::pair<int64_t, int64_t>{1, 600}));
}

TEST_F(TournamentStandingsTest, ANewEntrantOfThisProcessIsShownWithItsName) {
  store_.weeks[kWeek] = {{1, "a", 500, 10}};
  ASSERT_EQ(TopIds(10), (std::vector<int64_t>{1}));
  store_.Put(kWeek, {7, "newcomer", 49'900, 40});
  // No name is passed and the clock has not moved, so the next call has to add the row from this
  // report and fetch its name from the store.
  standings_.Changed(kWeek, 7, 49'900, 40);
  auto view = standings_.Standing(kWeek, 10, 7);
  ASSERT_TRUE(view);
  ASSERT_EQ(view->top.size(), 2u);
  EXPECT_EQ(view->top[0].playerId, 7);
  EXPECT_EQ(view->top[0].name, "newcomer");
  EXPECT_EQ(view->rank, 1);
}

TEST_F(TournamentStandingsTest, AFailingStoreFailsTheFirstReadAndAFailedRefreshKeepsTheWeek) {
  store_.weeks[kWeek] = {{1, "a", 500, 10}};
  store_.failing = true;
  // Nothing is loaded yet to fall back on, so the failure reaches the caller as an empty result.
  EXPECT_FALSE(standings_.Standing(kWeek, 10, 1));
  store_.failing = false;
  // The clock has not moved since the failure, so a failed first read must not count as a load
  // that lasts for the interval.
  ASSERT_EQ(RankOf(1), (std::pair<int64_t, int64_t>{1, 500}));
  store_.failing = true;
  clock_.Advance(kRefresh);
  EXPECT_EQ(RankOf(1), (std::pair<int64_t, int64_t>{1, 500})) << "the week already loaded";
}

}  // namespace
