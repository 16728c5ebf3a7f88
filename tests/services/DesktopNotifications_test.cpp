// Desktop notifications: the schedule survives a restart in its file, due reminders are shown
// once and dropped, cancelling closes what is shown, and a damaged file is an empty schedule.
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "engine/Clock.h"
#include "services/DesktopNotifications.h"
#include "services/PlatformDoubles.h"

namespace {

using services::DesktopNotifications;
using services::LocalDateTime;

// 2024-03-06T18:00:00 local time at UTC+01:00.
engine::WallTime LocalEvening(int hour, int minute, int second) {
  using namespace std::chrono;
  // Local time is an hour ahead of UTC, so 18:00 local becomes 17:00 UTC. This has to agree with
  // the 60 minutes the fixture gives the clock.
  return sys_days{2024y / March / 6} + hours{hour - 1} + minutes{minute} + seconds{second};
}

// Each test gets its own folder, a clock at 18:00 local time and a recorder in place of the
// desktop. Building another DesktopNotifications over the same File() plays a restart: the
// schedule comes from the file, while the recorder keeps what was shown before.
class DesktopNotificationsTest : public ::testing::Test {
 protected:
  DesktopNotificationsTest() { clock.SetNow(LocalEvening(18, 0, 0), 60); }
  std::filesystem::path File() const { return dir.path() / "notifications.json"; }
  void ScheduleReminder(DesktopNotifications& n, LocalDateTime at) {
    // Registered first, since a reminder for an unknown channel is not kept.
    n.RegisterChannel({"Pelmora_notification", "Pelmora Poker", "app notifications", 4});
    n.Schedule("Pelmora_notification", {"Pelmora Poker", "Unlock new Tables", "pelmora_1", "pelmora_2", at});
  }
  TempDir dir;
  engine::Clock clock;
  services::RecordingDesktopNotifier desktop;
};

TEST_F(DesktopNotificationsTest, LocalNowFollowsTheClockAndItsOffset) {
  LocalDateTime now = services::LocalNow(clock);
  EXPECT_EQ(std::tie(now.year, now.month, now.day, now.hour, now.minute, now.second),
            std::make_tuple(2024, 3, 6, 18, 0, 0));
  // From 19:10 to midnight is 4 h 50 min, or 17,400 seconds, across a change of day.
  EXPECT_EQ(services::LocalSeconds({2024, 3, 7, 0, 0, 0}) - services::LocalSeconds({2024, 3, 6, 19, 10, 0}),
            4 * 3600 + 50 * 60);
}

TEST_F(DesktopNotificationsTest, APendingReminderSurvivesARestartAndIsShownOnceWhenDue) {
  {
    // The inner scope ends this instance before the next one reads the file.
    DesktopNotifications first(File(), clock, desktop);
    ScheduleReminder(first, {2024, 3, 6, 19, 10, 0});
  }
  DesktopNotifications restarted(File(), clock, desktop);
  ASSERT_EQ(restarted.pending().size(), 1u);
  EXPECT_EQ(restarted.pending()[0].notification.text, "Unlock new Tables");
  EXPECT_EQ(restarted.pending()[0].notification.fireAt.minute, 10);

  restarted.ShowDue();
  EXPECT_TRUE(desktop.shown.empty()) << "not due before 19:10";
  // Exactly the reminder's time, which already counts as due. The second ShowDue would show it
  // again if the first had not dropped it.
  clock.SetNow(LocalEvening(19, 10, 0));
  restarted.ShowDue();
  restarted.ShowDue();
  ASSERT_EQ(desktop.shown.size(), 1u);
  EXPECT_EQ(desktop.shown[0].title, "Pelmora Poker");
  EXPECT_TRUE(restarted.pending().empty());
  EXPECT_TRUE(DesktopNotifications(File(), clock, desktop).pending().empty()) << "the shown one left the file";
}

TEST_F(DesktopNotificationsTest, CancellingDropsThePendingAndClosesTheShown) {
  DesktopNotifications n(File(), clock, desktop);
  // 17:00 is an hour past, so ShowDue shows this one at once. The next is for tomorrow and stays
  // pending, so CancelAll meets one of each kind.
  ScheduleReminder(n, {2024, 3, 6, 17, 0, 0});
  n.ShowDue();
  ScheduleReminder(n, {2024, 3, 7, 19, 10, 0});
  ASSERT_EQ(n.shown().size(), 1u);
  n.CancelAll();
  EXPECT_TRUE(n.pending().empty());
  EXPECT_TRUE(n.shown().empty());
  EXPECT_EQ(desktop.closed, std::vector<std::uint32_t>{1});
  // Reading the file again shows that the cancelling was saved, not just done in memory.
  DesktopNotifications restarted(File(), clock, desktop);
  EXPECT_TRUE(restarted.pending().empty());
  EXPECT_TRUE(restarted.shown().empty());
}

TEST_F(DesktopNotificationsTest, DeletingTheChannelOrAnUnknownChannelLeavesNothingPending) {
  DesktopNotifications n(File(), clock, desktop);
  ScheduleReminder(n, {2024, 3, 6, 19, 10, 0});
  n.DeleteChannel("Pelmora_notification");
  EXPECT_TRUE(n.pending().empty());
  n.Schedule("Pelmora_notification", {"Pelmora Poker", "x", "", "", {2024, 3, 6, 19, 10, 0}});
  EXPECT_TRUE(n.pending().empty());
}

TEST_F(DesktopNotificationsTest, ADamagedFileIsAnEmptySchedule) {
  // Text that is not JSON, JSON whose pending entry has the wrong shape, and an array where an
  // object belongs.
  for (const char* text : {"not json", R"({"pending":[{"channel":1}]})", "[]"}) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the next line reads it.
    std::ofstream(File()) << text;
    DesktopNotifications n(File(), clock, desktop);
    EXPECT_TRUE(n.pending().empty()) << text;
    ScheduleReminder(n, {2024, 3, 6, 19, 10, 0});
    // A schedule made after the damage replaces the bad file with one that a new instance can
    // read.
    EXPECT_EQ(DesktopNotifications(File(), clock, desktop).pending().size(), 1u) << text;
  }
}

}  // namespace
