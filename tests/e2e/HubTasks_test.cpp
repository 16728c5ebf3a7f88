// Tasks as a player meets them: a hand played at the table shows on its reward task, and the
// four daily tasks count the day's play, pay once each and start over at local midnight.
#include <chrono>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/Time.h"

namespace {

using core::LocalPlayer;

// Joins the table to the hub: a round is played from stacked cards in the game scene, and the task
// panels are then read back on the hub. PlayTableRound is the shared way in; it ends on the hub
// again, where the tests open a panel, collect and compare balance, labels and store. Day changes
// are made by setting the clock, with the panel open or between two loads of the profile. The
// level is always set to 5 for a round, and the expected daily goals and amounts are those of that
// level.
class HubTasks : public HubFixture {
 protected:
  // Plays one round at table 3 on a stacked deal ($100 Ante, Super Bonus and Play, and Queens
  // Up when asked), and comes back to the hub.
  void PlayTableRound(const std::string& player, const std::string& dealer, bool queensUp = false) {
    LocalPlayer::Get().level = 5;
    core::GameVar::joinedRoomIndex = 3;
    // Keeps advertisements out of the way, so the taps on the way back reach the buttons they
    // name.
    core::GameVar::canShowAd = false;
    engine::Engine::Get().scenes().LoadScene("VP_GameScene");
    Do("wait 1");
    Do("tap AnteBox");
    if (queensUp) Do("tap QueensUp");
    Do("wait 1");
    // The cards have to be stacked before Deal is tapped, as the deal draws from them. The
    // player's cards come first, then the dealer's.
    Do("stack-deck crazy4 " + player + " " + dealer);
    Do("tap Deal");
    Do("wait 3");
    // This is the Play bet; the wait after it leaves time for the round to be settled and counted.
    Do("tap bet1");
    Do("wait 6");
    Do("tap Back");
    // Back at the table asks for confirmation before it leaves.
    Do("tap YES Button");
    Do("wait 2");
    // A failure here leaves just this helper, not the test that called it, so later checks still
    // run and may fail as well.
    ASSERT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "HomeScene");
  }
};

TEST_F(HubTasks, AFlushWonAtTheTableMakesFirstFlushReadOneOfOneAndCollectable) {
  // The four hearts A, J, 8 and 4 make a four-card flush, which beats the dealer's pair of kings;
  // the 2 of clubs is left over.
  PlayTableRound("AH JH 8H 4H 2C", "KS KD QS 7C 3S");
  Do("tap HomeCanvas/ButtonRow/rewards");
  EXPECT_EQ(TextAt("RewardBar4/TaskNameText"), "First Flush");
  EXPECT_EQ(TextAt("RewardBar4/progressFilltext"), "1/1");
  EXPECT_EQ(engine::GameObject::Find("RewardBar4/ProgressBar/Progressfill")->GetComponent<engine::Image>()->fillAmount, 1);
  EXPECT_EQ(TextAt("RewardBar4/collectbtn/Label"), "COLLECT");
  // Guards against a flush being counted for the neighbouring task as well.
  EXPECT_EQ(TextAt("RewardBar5/progressFilltext"), "0/1") << "no straight flush was played";
  const std::int64_t before = LocalPlayer::Get().balance;
  Do("tap RewardBar4/collectbtn");
  EXPECT_EQ(LocalPlayer::Get().balance - before, 10000);
}

TEST_F(HubTasks, TheDailyTasksCountTheDaysPlayPayOnceAndStartOverAtMidnight) {
  // Ten minutes before midnight in the +01:00 zone: enough to play and collect, close enough to
  // check the countdown.
  Do("now 2026-12-23T23:50:00+01:00");
  PlayTableRound("AH JH 8H 4H 2C", "KS KD QS 7C 3S", true);
  Do("tap HomeCanvas/ButtonRow/dailytask");
  ASSERT_TRUE(Shown("DailyTask"));
  struct Row {
    const char* label;
    const char* progress;
    const char* button;
  };
  // Rows are matched by position, so the first entry belongs to Task0. A failure prints the index.
  auto expectRows = [&](const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string row = "DailyTask/Board/Task" + std::to_string(i) + "/";
      EXPECT_EQ(TextAt(row + "TaskNameText"), rows[i].label) << i;
      EXPECT_EQ(TextAt(row + "progressFilltext"), rows[i].progress) << i;
      EXPECT_EQ(TextAt(row + "collectbtn/Label"), rows[i].button) << i;
    }
  };
  // Level 5: $100 each on Ante, Super Bonus, Queens Up and Play, one round won.
  expectRows({{"Bet $100K today", "400/100K", "OPEN"},
              {"Win 4 rounds", "1/4", "OPEN"},
              {"Play 12 rounds", "1/12", "OPEN"},
              {"Bet Queens Up or level up", "1/1", "COLLECT"}});
  EXPECT_EQ(TextAt("DailyTask/Board/Task3/RewardAmountText"), "$8000");
  // Compares the beginning alone, since the seconds left depend on how long the round took.
  EXPECT_EQ(TextAt("DailyTask/Board/Countdown").rfind("New tasks in 00:09:", 0), 0u) << TextAt("DailyTask/Board/Countdown");

  const std::int64_t before = LocalPlayer::Get().balance;
  Do("tap DailyTask/Board/Task3/collectbtn");
  EXPECT_EQ(LocalPlayer::Get().balance - before, 8000);
  EXPECT_TRUE(OnScreen("You have recieved $8000 chips"));
  // Task3 on the board is the fourth task in the store, because the board counts from zero.
  EXPECT_EQ(engine::PlayerPrefs::GetString("_collectedtask4"), "True") << "saved with the balance";
  EXPECT_EQ(engine::PlayerPrefs::GetString("_balance"), std::to_string(LocalPlayer::Get().balance.get()));
  Do("wait 0.1");
  EXPECT_EQ(TextAt("DailyTask/Board/Task3/RewardAmountText"), "Claimed");
  Do("tap DailyTask/Board/Task3/collectbtn");
  // Task1 stands at 1 of 4, so this tap must be refused for a different reason than the one before
  // it. Neither may pay.
  Do("tap DailyTask/Board/Task1/collectbtn");
  EXPECT_EQ(LocalPlayer::Get().balance - before, 8000);
  EXPECT_TRUE(OnScreen("You have already Completed this task"));
  EXPECT_TRUE(OnScreen("This task is not yet complete"));

  // Midnight with the panel open: the tasks start over.
  Do("now 2026-12-24T00:00:05+01:00");
  // A few frames are enough: the open panel notices the new day without being closed and opened.
  Do("wait 0.1");
  expectRows({{"Bet $100K today", "0/100K", "OPEN"},
              {"Win 4 rounds", "0/4", "OPEN"},
              {"Play 12 rounds", "0/12", "OPEN"},
              {"Bet Queens Up or level up", "0/1", "OPEN"}});
  EXPECT_EQ(TextAt("DailyTask/Board/Task3/RewardAmountText"), "$8000");
  // The clock was set 5 seconds past midnight and a tenth more has run, so 23:59:54.9 is left and
  // the fraction is dropped.
  EXPECT_EQ(TextAt("DailyTask/Board/Countdown"), "New tasks in 23:59:54");

  // A round of the new day, then the game closed over the next midnight.
  PlayTableRound("AH JH 8H 4H 2C", "KS KD QS 7C 3S");
  Do("tap HomeCanvas/ButtonRow/dailytask");
  // One round, not two: yesterday's win must not be carried over.
  EXPECT_EQ(TextAt("DailyTask/Board/Task1/progressFilltext"), "1/4");
  // The pause comes before the clock moves and the profile is unloaded, so the new day is met with
  // the state of the day before.
  Do("pause");
  Do("now 2026-12-25T09:00:00+01:00");
  LocalPlayer::ResetToUnloaded();
  LocalPlayer::Get().LoadLocalPlayer();
  OpenHub();
  Do("tap HomeCanvas/ButtonRow/dailytask");
  // Starting over has to work on loading too, when no panel was open at midnight; a kept count
  // would read 1/4.
  EXPECT_EQ(TextAt("DailyTask/Board/Task1/progressFilltext"), "0/4");
  // From 09:00 to midnight is 15 hours, less the second or so of opening the hub.
  EXPECT_EQ(TextAt("DailyTask/Board/Countdown").rfind("New tasks in 14:59:5", 0), 0u) << TextAt("DailyTask/Board/Countdown");
}

TEST_F(HubTasks, BadgesMarkTheButtonsWithSomethingReadyToCollect) {
  using namespace std::chrono;
  // One hour is too short for the gift to be due, so its badge must start hidden.
  LocalPlayer::Get().MystryTime = engine::Time::Now() - 1h;
  OpenHub();
  auto badge = [](const char* button) { return Shown(std::string("HomeCanvas/ButtonRow/") + button + "/Badge"); };
  EXPECT_TRUE(badge("rewards")) << "one table is open: the first table task is complete";
  EXPECT_TRUE(badge("spinwheel")) << "a first spin is due";
  EXPECT_FALSE(badge("dailytask"));
  EXPECT_FALSE(badge("mystrygift"));

  Do("tap HomeCanvas/ButtonRow/rewards");
  Do("tap RewardBar2/collectbtn");
  // Collecting the one finished task must clear the badge, which is read once the panel is out of
  // the way.
  Do("key back");
  Do("wait 0.1");
  EXPECT_FALSE(badge("rewards"));

  PlayTableRound("AH JH 8H 4H 2C", "KS KD QS 7C 3S", true);
  EXPECT_TRUE(badge("dailytask")) << "the Queens Up bet reached a daily task";
  Do("tap HomeCanvas/ButtonRow/dailytask");
  Do("tap DailyTask/Board/Task3/collectbtn");
  Do("key back");
  Do("wait 0.1");
  EXPECT_FALSE(badge("dailytask"));

  LocalPlayer::Get().MystryTime = engine::Time::Now() - 14h;
  // The badge follows the profile's time within a few frames, without a call to updateUI.
  Do("wait 0.1");
  EXPECT_TRUE(badge("mystrygift"));
  // Refreshes the hub first, so the button itself is enabled when it is tapped.
  Hub().updateUI();
  Do("tap HomeCanvas/ButtonRow/mystrygift");
  Do("wait 0.1");
  EXPECT_FALSE(badge("mystrygift"));
}

}  // namespace
