// The four daily tasks: bet an amount, win rounds, play rounds, and bet Queens Up or reach a
// new level. Play counts toward them on the machines and at the table; each reached task pays
// its reward once; at local midnight (checked whenever they are read or counted, so also after
// the game was closed over midnight) they start over with goals and rewards of the player's
// level. They live in the profile's daily-task slots:
//
//   slot  progress                           reached          collected       reward
//   1     Dailybetamount (coins bet)         Task1Completed   CollectedTask1  DailyTaskReward1Value
//   2     Dailywinamount (rounds won)        Task2Completed   CollectedTask2  DailyTaskReward2Value
//   3     Activetask3 (rounds played)        Task3Completed,  CollectedTask3  DailyTaskReward3Value
//                                            DailyRoundtask
//   4     Dailybetspotvalue (Queens Up bet), Task4Completed   CollectedTask4  DailyTaskReward4Value
//         Dailyunlocktask (a level-up: the table sets it, and so does a level above
//         PreviousTask4Number, the level when the day began)
//
// The goals come from the band of the day's first level; DailyTasktime is the midnight that
// began the day. Activetask1 stays 0, which is what the table's level-up marking asks for.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Clock.h"

namespace core {

class DailyTasks {
 public:
  static constexpr int kSlots = 4;

  // One band of levels: the day's goals and rewards for players within it.
  struct Band {
    std::int64_t maxLevel;
    std::int64_t betGoal, winGoal, playGoal;
    std::array<std::int64_t, kSlots> rewards;
  };

  // One task as the panel shows it.
  struct Task {
    std::string label;
    std::int64_t progress = 0;
    std::int64_t goal = 1;
    std::int64_t reward = 0;
    bool reached = false;
    bool collected = false;
  };

  DailyTasks() = delete;

  // Starts a new day when local midnight has passed since the tasks were set; true when it did.
  static bool Refresh();
  // Task `slot` (0 to 3) of the current day.
  static Task Get(int slot);
  // Pays a reached, uncollected task's reward into the balance; answers the amount (0 when
  // nothing was due). The caller saves the profile.
  static std::int64_t Collect(int slot);
  // Some reached task waits to be collected.
  static bool AnyCollectable() { return CollectableCount() > 0; }
  // How many reached tasks wait to be collected.
  static int CollectableCount();
  // The next local midnight, when the tasks start over.
  static engine::WallTime NextReset();

  // Play counting, from the machines and the table.
  static void CountBet(std::int64_t coins);
  static void CountRoundPlayed();
  static void CountRoundWon();
  static void CountQueensUpBet();

  static const Band& BandFor(std::int64_t level);

 private:
  static void StartDay(engine::WallTime midnight);
  static void MarkReached();
};

}  // namespace core
