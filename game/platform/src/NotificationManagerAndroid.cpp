// Scheduling the evening reminder and cancelling the game's notifications.
#include "platform/NotificationManagerAndroid.h"

#include <chrono>

#include "core/LocalPlayer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace platform {
namespace {

// Schedules one reminder with a text picked at random for the next time the local clock shows
// HR:Min. Start keeps the object across scenes and schedules only if notifications are on;
// RescheduleAllNotification does the same work without asking that flag. The notification service
// may be null, in which case nothing is scheduled or cancelled.
constexpr std::array<const char*, 6> kReminderTexts{
    "Stakes are high ,place your bets now.",
    "Lets Play Crazy 4 Poker",
    "Big bets ...Newer tables ...waiting for you.",
    "Unlock new Tables",
    "Dealer is ready place your bets",
    "Dealer is ready  bet now",
};

}  // namespace

// At offset +330, 20:00 UTC on 1 June is 01:30 local on 2 June, so a 20:00 reminder fires on 2
// June. The day must be cut from local time, or the date would be 1 June.
services::LocalDateTime NextReminderTime(engine::WallTime now, int utcOffsetMinutes, int hour, int minute) {
  using namespace std::chrono;
  // Local wall-clock time, counted as if it were UTC.
  sys_seconds local = floor<seconds>(now) + minutes{utcOffsetMinutes};
  sys_seconds fire = floor<days>(local) + hours{hour} + minutes{minute};
  // A time already past today moves to tomorrow: at 20:30 a 20:00 reminder waits a day. At exactly
  // 20:00:00 it stays today.
  if (fire < local) fire += days{1};
  return services::SplitLocal(fire);
}

void NotificationManagerAndroid::Awake() { Instance = this; }

void NotificationManagerAndroid::Start() {
  for (std::size_t i = 0; i < kReminderTexts.size(); ++i) NotificationMsg[i] = kReminderTexts[i];
  engine::GameObject* root = &gameObject();
  while (root->parent()) root = root->parent();
  // The topmost parent is kept, because a child would go down with its parent on a scene change.
  engine::GameObject::DontDestroyOnLoad(root);
  // A profile loaded before this object existed may already have said "off".
  if (core::LocalPlayer::Get().isInitialized && !core::LocalPlayer::Get().isNotificationsEnabled)
    isNotificationEnabled = false;
  if (isNotificationEnabled) SendNotificationAndroid();
}

void NotificationManagerAndroid::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void NotificationManagerAndroid::SendNotificationAndroid() {
  if (!notifications) {
    engine::Log::Warn("NotificationManagerAndroid has no notification service; no reminder is scheduled");
    return;
  }
  notifications->DeleteChannel(kChannelId);
  // The channel has to be registered before Schedule names it.
  notifications->RegisterChannel({kChannelId, "Pelmora Poker", "app notifications", 4});
  services::Notification reminder;
  reminder.title = "Pelmora Poker";
  reminder.text = NotificationMsg[static_cast<std::size_t>(engine::Random::Range(0, 6))];
  reminder.smallIcon = "pelmora_1";
  reminder.largeIcon = "pelmora_2";
  reminder.fireAt = NextReminderTime(engine::Time::Now(), engine::Time::UtcOffsetMinutes(), HR, Min);
  // Cancelling comes right before scheduling, so repeated calls leave one reminder and not
  // several; the other way round would remove the new one.
  notifications->CancelAll();
  notifications->Schedule(kChannelId, reminder);
}

void NotificationManagerAndroid::RescheduleAllNotification() { SendNotificationAndroid(); }

void NotificationManagerAndroid::CancleNotification() {
  if (notifications) notifications->CancelAll();
}

// Does not check anything: it turns reminders off, so a Start that runs later schedules none.
void NotificationManagerAndroid::CheckPlayerNotificationStatus() {
  isNotificationEnabled = false;
  if (notifications) notifications->CancelAllScheduled();
}

}  // namespace platform
