// The daily reminder: its channel and texts, the 19:10 rule around the moment itself,
// switching off and on, and a profile loaded with notifications off.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/LocalPlayer.h"
#include "engine/EngineFixture.h"
#include "engine/PlayerPrefs.h"
#include "platform/NotificationManagerAndroid.h"
#include "services/PlatformDoubles.h"

namespace {

using platform::NotificationManagerAndroid;
using LP = core::LocalPlayer;

// 2024-03-06 at hh:mm:ss local time in a zone two hours behind UTC (local midnight is not
// UTC midnight, so a wrong offset shows as a wrong day).
engine::WallTime LocalTime(int day, int hour, int minute, int second) {
  using namespace std::chrono;
  // Adding two hours turns the local time into UTC: 18:00 becomes 20:00 UTC. The sum is plain
  // duration arithmetic, so 23:59:59 on the 6th becomes 01:59:59 UTC on the 7th without special
  // handling.
  return sys_days{2024y / March / day} + hours{hour + 2} + minutes{minute} + seconds{second};
}
// Minutes, matching the two hours added in LocalTime; change both together or the expected local
// times shift.
constexpr int kOffset = -120;

// Zero-padded fields give one fixed form, so a date and time can be compared as a single string
// and a failure prints readably.
std::string Text(const services::LocalDateTime& t) {
  char out[32];
  std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return out;
}

TEST(NextReminderTime, TodayUntil1910ThenTomorrow) {
  struct Case {
    int day, hour, minute, second;
    const char* expected;
  };
  // The moment itself still belongs to today: 19:10:00 gives the 6th, while 19:10:01 gives the
  // 7th. The last row starts on 31 March after 19:10, so the step to tomorrow must also carry into
  // April.
  const Case cases[] = {
      {6, 18, 0, 0, "2024-03-06 19:10:00"},  {6, 0, 0, 0, "2024-03-06 19:10:00"},
      {6, 19, 10, 0, "2024-03-06 19:10:00"}, {6, 19, 10, 1, "2024-03-07 19:10:00"},
      {6, 23, 59, 59, "2024-03-07 19:10:00"}, {31, 20, 0, 0, "2024-04-01 19:10:00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Text(platform::NextReminderTime(LocalTime(c.day, c.hour, c.minute, c.second), kOffset, 19, 10)),
              c.expected)
        << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
}

class ReminderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::OpenInMemory();
    LP::ResetToUnloaded();
    // The callback looks at Instance first because a profile can be loaded while no manager
    // exists, as the first pass of the last test does.
    LP::SetOnNotificationsOff([] {
      if (NotificationManagerAndroid::Instance) NotificationManagerAndroid::Instance->CheckPlayerNotificationStatus();
    });
    // At 18:00 the evening's 19:10 is still ahead, so a reminder scheduled from here falls on the
    // same day.
    engine::Engine::Get().clock().SetNow(LocalTime(6, 18, 0, 0), kOffset);
  }
  void TearDown() override {
    // The callback is set through a static call and would otherwise stay in place for tests that
    // run afterwards.
    LP::SetOnNotificationsOff({});
    LP::ResetToUnloaded();
    engine::PlayerPrefs::Close();
    EngineTest::TearDown();
  }
  // The recorder is attached before a frame runs, and callers then run Frames(1) before reading
  // it. The recorder stays a member of the fixture; the manager just points at it.
  NotificationManagerAndroid& AddManager() {
    auto& object = engine::Engine::Get().scenes().PersistentScene().AddRoot("NotificationManager");
    auto& manager = object.AddComponent<NotificationManagerAndroid>();
    manager.notifications = &service;
    return manager;
  }
  services::RecordingNotifications service;
};

TEST_F(ReminderTest, StartSchedulesOneEveningReminderOnTheGamesChannel) {
  AddManager();
  Frames(1);
  EXPECT_EQ(service.channel.id, "Pelmora_notification");
  EXPECT_EQ(service.channel.name, "Pelmora Poker");
  EXPECT_EQ(service.channel.description, "app notifications");
  EXPECT_EQ(service.channel.importance, 4);
  // The whole list is compared, so order matters and one extra call fails the test. The old
  // channel is deleted before it is registered again, and earlier reminders are cancelled before
  // the new one is scheduled.
  EXPECT_EQ(service.calls, (std::vector<std::string>{"delete-channel Pelmora_notification",
                                                     "register-channel Pelmora_notification", "cancel-all",
                                                     "schedule Pelmora_notification"}));
  ASSERT_EQ(service.pending.size(), 1u);
  const services::Notification& reminder = service.pending[0];
  EXPECT_EQ(reminder.title, "Pelmora Poker");
  EXPECT_EQ(reminder.smallIcon, "pelmora_1");
  EXPECT_EQ(reminder.largeIcon, "pelmora_2");
  EXPECT_EQ(Text(reminder.fireAt), "2024-03-06 19:10:00");
  // The text is picked from this set, so whichever one comes up is accepted, but it must match to
  // the character, including the double space in the last.
  const std::vector<std::string> texts{"Stakes are high ,place your bets now.",
                                       "Lets Play Crazy 4 Poker",
                                       "Big bets ...Newer tables ...waiting for you.",
                                       "Unlock new Tables",
                                       "Dealer is ready place your bets",
                                       "Dealer is ready  bet now"};
  EXPECT_NE(std::find(texts.begin(), texts.end(), reminder.text), texts.end()) << reminder.text;
}

TEST_F(ReminderTest, EveryTextIsDrawnAndEachRescheduleKeepsOnePending) {
  auto& manager = AddManager();
  Frames(1);
  std::set<std::string> drawn;
  // If the six texts are equally likely, the chance that 200 draws miss one is about 6 *
  // (5/6)^200, far below one in a billion. The set's final size also rules out a seventh text.
  for (int i = 0; i < 200; ++i) {
    manager.RescheduleAllNotification();
    ASSERT_EQ(service.pending.size(), 1u);
    drawn.insert(service.pending[0].text);
  }
  EXPECT_EQ(drawn.size(), 6u);
}

TEST_F(ReminderTest, SwitchingOffLeavesNothingAndOnSchedulesTheNext1910) {
  auto& manager = AddManager();
  Frames(1);
  // A copy in shown stands for a reminder already delivered, so cancelling has to clear both
  // lists.
  service.shown.push_back(service.pending[0]);
  manager.CancleNotification();
  EXPECT_TRUE(service.pending.empty());
  EXPECT_TRUE(service.shown.empty());
  // One second past 19:10, so the next reminder has to move to the 7th.
  engine::Engine::Get().clock().SetNow(LocalTime(6, 19, 10, 1));
  manager.RescheduleAllNotification();
  ASSERT_EQ(service.pending.size(), 1u);
  EXPECT_EQ(Text(service.pending[0].fireAt), "2024-03-07 19:10:00");
}

TEST_F(ReminderTest, AProfileWithNotificationsOffSchedulesNothing) {
  // Off in the store, loaded before and after the manager exists.
  for (bool loadFirst : {true, false}) {
    // Assigning a fresh recorder clears the first pass's calls at the same address.
    service = {};
    engine::PlayerPrefs::SetString("_notifications", "False");
    // The player is unloaded after the store is written, so the load that follows has to take up
    // the stored "False".
    LP::ResetToUnloaded();
    if (loadFirst) LP::Get().LoadLocalPlayer();
    auto& manager = AddManager();
    if (!loadFirst) LP::Get().LoadLocalPlayer();
    Frames(1);
    EXPECT_FALSE(manager.isNotificationEnabled) << "loaded first " << loadFirst;
    EXPECT_TRUE(service.pending.empty()) << "loaded first " << loadFirst;
    // A frame runs after the destroy so that the first manager is out of the way before the second
    // pass adds its own.
    engine::GameObject::Destroy(&manager.gameObject());
    Frames(1);
  }
}

}  // namespace
