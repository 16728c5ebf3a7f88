// The daily tasks on the profile's slots: goals and rewards by level, counting, paying once,
// and starting over at local midnight whether the game ran or was closed across it.
#include <chrono>
#include <string>

#include "ProfileFixture.h"
#include "core/DailyTasks.h"
#include "core/LocalPlayer.h"
#include "engine/Time.h"

namespace {

using core::DailyTasks;
using LP = core::LocalPlayer;
using namespace std::chrono;

// 23:59 local time at UTC+1 on 23 December 2026.
const engine::WallTime kLateEvening = sys_days{2026y / 12 / 23} + 22h + 59min;

// Drives the daily tasks through the static DailyTasks calls, with the counts, the stored day and
// the balance kept in the one shared LocalPlayer. The fixture sets the clock to a minute before
// local midnight and then loads the profile, so a small clock step crosses into a new day. Tests
// count bets and rounds, read a task by its index 0 to 3, and collect its reward. Clearing
// DailyTasktime makes the next call begin a day at the level set by then.
class DailyTasksTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    SetNow(kLateEvening);
    LP::Get().LoadLocalPlayer();
  }
  static void SetNow(engine::WallTime time) { engine::Engine::Get().clock().SetNow(time, 60); }
  // Plays `rounds` rounds of `bet` coins, winning `won` of them.
  static void Play(int rounds, std::int64_t bet, int won) {
    // The wins fall on the first rounds: Play(9, 1000, 3) counts 9000 coins bet, 9 rounds played
    // and 3 won.
    for (int i = 0; i < rounds; ++i) {
      DailyTasks::CountBet(bet);
      DailyTasks::CountRoundPlayed();
      if (i < won) DailyTasks::CountRoundWon();
    }
  }
};

TEST_F(DailyTasksTest, TheDaysGoalsAndRewardsFollowTheLevelWhenTheDayBegins) {
  struct Case {
    std::int64_t level;
    const char* betLabel;
    std::int64_t winGoal, playGoal, lastReward;
  };
  for (const Case& c : {Case{0, "Bet $20K today", 3, 10, 5000}, Case{15, "Bet $500K today", 5, 15, 15000},
                        Case{3000, "Bet $500M today", 6, 25, 120000}}) {
    SCOPED_TRACE(c.level);
    // The level has to be in place before the first Get, which begins the day and fixes the goals
    // from it.
    LP::Get().level = c.level;
    LP::Get().DailyTasktime = {};  // a new day
    EXPECT_EQ(DailyTasks::Get(0).label, c.betLabel);
    EXPECT_EQ(DailyTasks::Get(1).goal, c.winGoal);
    EXPECT_EQ(DailyTasks::Get(1).label, "Win " + std::to_string(c.winGoal) + " rounds");
    EXPECT_EQ(DailyTasks::Get(2).goal, c.playGoal);
    EXPECT_EQ(DailyTasks::Get(3).reward, c.lastReward);
    // From level 0 this goes to 100, past level 15 where the goals are already larger, so goals
    // read from the current level would show here.
    LP::Get().level = c.level + 100;  // a level gained during the day changes nothing before midnight
    EXPECT_EQ(DailyTasks::Get(0).label, c.betLabel);
  }
}

TEST_F(DailyTasksTest, PlayReachesTheGoalsAndEachRewardIsPaidOnce) {
  Play(9, 1000, 3);
  EXPECT_FALSE(DailyTasks::Get(2).reached) << "9 of 10 rounds";
  EXPECT_TRUE(DailyTasks::Get(1).reached);
  EXPECT_EQ(DailyTasks::Collect(2), 0) << "not reached: nothing paid";
  // The tenth round brings the total to 9 x 1000 + 11000 = 20000, exactly the bet goal at level 0.
  Play(1, 11000, 0);
  ASSERT_TRUE(DailyTasks::Get(0).reached) << "20000 coins bet";
  EXPECT_EQ(DailyTasks::Get(0).progress, 20000);
  EXPECT_TRUE(DailyTasks::AnyCollectable());

  const std::int64_t before = LP::Get().balance;
  EXPECT_EQ(DailyTasks::Collect(0), 3000);
  EXPECT_EQ(DailyTasks::Collect(0), 0) << "collected once";
  EXPECT_EQ(DailyTasks::Collect(1), 4000);
  EXPECT_EQ(DailyTasks::Collect(2), 3000);
  // 3000 + 4000 + 3000; the refused early collection and the repeated one add nothing.
  EXPECT_EQ(LP::Get().balance, before + 10000);
  EXPECT_FALSE(DailyTasks::AnyCollectable());
  EXPECT_TRUE(DailyTasks::Get(0).collected);
}

TEST_F(DailyTasksTest, TheLastTaskTakesAQueensUpBetOrALevelUp) {
  struct Case {
    const char* why;
    std::int64_t levelAfter;  // the day begins at level 5
    bool queensUp, tableMarkedLevelUp, reached;
  };
  for (const Case& c : {Case{"nothing yet", 5, false, false, false},
                        Case{"a level-up at the table, which marks it", 5, false, true, true},
                        Case{"a level gained on a machine", 6, false, false, true},
                        Case{"a Queens Up bet", 5, true, false, true}}) {
    SCOPED_TRACE(c.why);
    LP::Get().level = 5;
    LP::Get().DailyTasktime = {};
    // Begins the day while the level is still 5. Without this call the day would begin after the
    // level changes, and the gain to 6 would not be seen.
    DailyTasks::Refresh();
    LP::Get().level = c.levelAfter;
    // The level stays at 5 in this case, so the mark alone has to complete the task.
    if (c.tableMarkedLevelUp) LP::Get().Dailyunlocktask = true;
    if (c.queensUp) DailyTasks::CountQueensUpBet();
    EXPECT_EQ(DailyTasks::Get(3).reached, c.reached);
    EXPECT_EQ(DailyTasks::Get(3).progress, c.reached ? 1 : 0);
  }
}

TEST_F(DailyTasksTest, MidnightStartsTheTasksOverWhileTheGameRunsAndAcrossAClosedGame) {
  EXPECT_EQ(DailyTasks::NextReset() - engine::Time::Now(), 1min);
  for (bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "closed over midnight" : "running over midnight");
    SetNow(kLateEvening + (closed ? 24h : 0h));
    // The first pass ends on the 24th with one win counted and the second starts late that same
    // day, so the stored day is cleared to drop that win.
    LP::Get().DailyTasktime = {};
    Play(10, 2000, 3);
    ASSERT_EQ(DailyTasks::Collect(1), 4000);
    LP::Get().SaveLocalPlayer();
    // One second past local midnight, which leaves 24h - 1s to the next reset.
    SetNow(kLateEvening + (closed ? 24h : 0h) + 1min + 1s);
    // The clock has already moved, so the relaunched game first sees the saved tasks on the new
    // day.
    if (closed) Relaunch();
    EXPECT_EQ(DailyTasks::Get(0).progress, 0);
    EXPECT_FALSE(DailyTasks::Get(1).collected);
    EXPECT_FALSE(DailyTasks::Get(1).reached);
    EXPECT_EQ(DailyTasks::Get(2).progress, 0);
    DailyTasks::CountRoundWon();
    EXPECT_EQ(DailyTasks::Get(1).progress, 1) << "a round after midnight counts on the new day";
    EXPECT_EQ(DailyTasks::NextReset() - engine::Time::Now(), 24h - 1s);
  }
}

}  // namespace
