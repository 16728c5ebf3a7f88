// Every read and every count first checks the day's turn, so a count made after midnight never
// lands on yesterday's tasks and a game left closed over midnight starts the day fresh.
#include "core/DailyTasks.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Coins.h"
#include "core/CommonExtensions.h"
#include "core/DateTimeText.h"
#include "core/LocalPlayer.h"
#include "engine/Time.h"

namespace core {
namespace {

using LP = LocalPlayer;

// clang-format off
constexpr std::array<DailyTasks::Band, 6> kBands{{
    {4,   20000,     3, 10, {3000, 4000, 3000, 5000}},
    {9,   100000,    4, 12, {5000, 6000, 5000, 8000}},
    {19,  500000,    5, 15, {10000, 12000, 10000, 15000}},
    {49,  5000000,   5, 20, {20000, 25000, 20000, 30000}},
    {99,  50000000,  6, 20, {40000, 50000, 40000, 60000}},
    {std::numeric_limits<std::int64_t>::max(), 500000000, 6, 25, {80000, 100000, 80000, 120000}},
}};
// clang-format on

const DailyTasks::Band& DaysBand() { return DailyTasks::BandFor(LP::Get().PreviousTask4Number); }

// Returns a reference into the player's profile through a table of member pointers, so assigning
// to the result changes the profile. The slot is not checked here; callers pass one that ValidSlot
// accepted or a loop index below kSlots.
bool& Reached(int slot) {
  static constexpr std::array<bool LP::*, 4> kFlags{&LP::Task1Completed, &LP::Task2Completed, &LP::Task3Completed,
                                               &LP::Task4Completed};
  return LP::Get().*kFlags[static_cast<std::size_t>(slot)];
}

bool& Collected(int slot) {
  static constexpr std::array<bool LP::*, 4> kFlags{&LP::CollectedTask1, &LP::CollectedTask2, &LP::CollectedTask3,
                                               &LP::CollectedTask4};
  return LP::Get().*kFlags[static_cast<std::size_t>(slot)];
}

std::int64_t& Reward(int slot) {
  static constexpr std::array<std::int64_t LP::*, 4> kRewards{&LP::DailyTaskReward1Value, &LP::DailyTaskReward2Value,
                                                         &LP::DailyTaskReward3Value, &LP::DailyTaskReward4Value};
  return LP::Get().*kRewards[static_cast<std::size_t>(slot)];
}

bool ValidSlot(int slot) { return slot >= 0 && slot < DailyTasks::kSlots; }

}  // namespace

// Picks the first band whose maxLevel is not below the level: level 9 still gets the second band,
// level 10 the third. This needs the bands listed by rising maxLevel; the last one reaches the
// largest 64-bit value, so the loop finds a band for every level.
const DailyTasks::Band& DailyTasks::BandFor(std::int64_t level) {
  for (const Band& band : kBands)
    if (level <= band.maxLevel) return band;
  return kBands.back();
}

// Answers true when it started a new day. The stored day is compared with today's local midnight,
// so a stored day later than today, as after the clock is set back, keeps its tasks.
bool DailyTasks::Refresh() {
  const engine::WallTime midnight = DateTimeText::LocalMidnight(engine::Time::Now(), engine::Time::UtcOffsetMinutes());
  if (LP::Get().DailyTasktime >= midnight) {
    MarkReached();
    return false;
  }
  StartDay(midnight);
  return true;
}

void DailyTasks::StartDay(engine::WallTime midnight) {
  // The level at the day's start is kept for two uses: it fixes the day's band, so goals do not
  // move when the player levels up, and MarkReached compares against it to notice a level gained.
  // It must be set before the loop below, which reads the rewards through DaysBand.
  LP::Get().PreviousTask4Number = static_cast<std::int32_t>(std::min<std::int64_t>(LP::Get().level, INT32_MAX));
  LP::Get().Dailybetamount = 0;
  LP::Get().Dailywinamount = 0;
  LP::Get().Activetask3 = 0;
  LP::Get().DailyRoundtask = false;
  LP::Get().Dailybetspotvalue = false;
  LP::Get().Dailyunlocktask = false;
  for (int slot = 0; slot < kSlots; ++slot) {
    Reached(slot) = false;
    Collected(slot) = false;
    Reward(slot) = DaysBand().rewards[static_cast<std::size_t>(slot)];
  }
  // Stamping the day is what makes later Refresh calls take the MarkReached path instead of wiping
  // the counts again.
  LP::Get().DailyTasktime = midnight;
}

// Brings the reached flags up to date with the counters. Each flag is combined with its old value,
// so a task once reached stays reached until StartDay clears it.
void DailyTasks::MarkReached() {
  const Band& band = DaysBand();
  LP::Get().Dailyunlocktask = LP::Get().Dailyunlocktask || LP::Get().level > LP::Get().PreviousTask4Number;
  LP::Get().DailyRoundtask = LP::Get().Activetask3 >= band.playGoal;
  // The entries follow the slot order: bet, win, play, then the task that either a Queens Up bet
  // or a gained level fulfils.
  const std::array<bool, kSlots> now{LP::Get().Dailybetamount >= band.betGoal, LP::Get().Dailywinamount >= band.winGoal,
                                     LP::Get().DailyRoundtask,
                                     LP::Get().Dailybetspotvalue || LP::Get().Dailyunlocktask};
  for (int slot = 0; slot < kSlots; ++slot) Reached(slot) = Reached(slot) || now[static_cast<std::size_t>(slot)];
}

DailyTasks::Task DailyTasks::Get(int slot) {
  Refresh();
  Task task;
  // An unknown slot gets a default Task, and the check must come before the slot indexes the
  // member tables.
  if (!ValidSlot(slot)) return task;
  task.reward = Reward(slot);
  task.reached = Reached(slot);
  task.collected = Collected(slot);
  const Band& band = DaysBand();
  switch (slot) {
    case 0:
      task.label = "Bet $" + CommonExtensions::ToKMB(band.betGoal) + " today";
      task.progress = LP::Get().Dailybetamount;
      task.goal = band.betGoal;
      break;
    case 1:
      task.label = "Win " + std::to_string(band.winGoal) + " rounds";
      task.progress = LP::Get().Dailywinamount;
      task.goal = band.winGoal;
      break;
    case 2:
      task.label = "Play " + std::to_string(band.playGoal) + " rounds";
      task.progress = LP::Get().Activetask3;
      task.goal = band.playGoal;
      break;
    default:
      task.label = "Bet Queens Up or level up";
      task.progress = task.reached ? 1 : 0;
      task.goal = 1;
      break;
  }
  task.goal = std::max<std::int64_t>(task.goal, 1);
  // The reached flag outranks the counter: a task marked reached shows at least its full goal even
  // if its counter reads lower.
  if (task.reached) task.progress = std::max(task.progress, task.goal);
  return task;
}

// Pays a reached task once and returns the coins added, or 0 when the slot is unknown, not reached
// or already collected. Refresh runs first, so yesterday's uncollected reward is gone once the day
// has turned.
std::int64_t DailyTasks::Collect(int slot) {
  Refresh();
  if (!ValidSlot(slot) || !Reached(slot) || Collected(slot)) return 0;
  Collected(slot) = true;
  LP::Get().balance += Reward(slot);
  return Reward(slot);
}

int DailyTasks::CollectableCount() {
  Refresh();
  int count = 0;
  for (int slot = 0; slot < kSlots; ++slot)
    if (Reached(slot) && !Collected(slot)) ++count;
  return count;
}

engine::WallTime DailyTasks::NextReset() {
  using namespace std::chrono;
  // A day later than this midnight, then that day's own midnight (a day may be 23 or 25 hours).
  const int offset = engine::Time::UtcOffsetMinutes();
  // Midnight plus 36 hours falls near noon of the next day, far enough from both ends that an hour
  // more or less does not change the date. From Monday's midnight it lands on Tuesday noon, and
  // the outer call cuts that back to Tuesday's midnight.
  return DateTimeText::LocalMidnight(DateTimeText::LocalMidnight(engine::Time::Now(), offset) + hours(36), offset);
}

void DailyTasks::CountBet(std::int64_t coins) {
  Refresh();
  // Zero and negative bets leave the day's total unchanged.
  if (coins > 0) LP::Get().Dailybetamount = coins::Add(LP::Get().Dailybetamount, coins);
  MarkReached();
}

void DailyTasks::CountRoundPlayed() {
  Refresh();
  // The count stops at the 32-bit maximum, since one more would overflow a signed integer.
  if (LP::Get().Activetask3 < INT32_MAX) LP::Get().Activetask3 += 1;
  MarkReached();
}

void DailyTasks::CountRoundWon() {
  Refresh();
  LP::Get().Dailywinamount = coins::Add(LP::Get().Dailywinamount, 1);
  MarkReached();
}

void DailyTasks::CountQueensUpBet() {
  Refresh();
  // A flag, not a count: one such bet is enough for the last task, whatever its size.
  LP::Get().Dailybetspotvalue = true;
  MarkReached();
}

}  // namespace core
