// The daily reminder: schedules one local notification for the evening (19:10 local time, or
// tomorrow once that has passed) with one of six invitations, and cancels all of the game's
// notifications when the player turns them off. It survives scene changes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "services/Notifications.h"

namespace platform {

// The next moment at hour:minute:00 local time: today unless that moment has passed.
services::LocalDateTime NextReminderTime(engine::WallTime now, int utcOffsetMinutes, int hour, int minute);

class NotificationManagerAndroid : public engine::BehaviourOf<NotificationManagerAndroid> {
 public:
  static inline NotificationManagerAndroid* Instance = nullptr;
  static constexpr const char* kChannelId = "Pelmora_notification";

  // Set before the object starts; not owned, must outlive this object.
  services::Notifications* notifications = nullptr;

  bool isNotificationEnabled = true;
  std::array<std::string, 6> NotificationMsg;
  std::int32_t HR = 19;
  std::int32_t Min = 10;

  const char* TypeName() const override { return "NotificationManagerAndroid"; }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Registers the channel again and schedules the next reminder in place of every earlier one.
  void SendNotificationAndroid();
  void RescheduleAllNotification();
  // Cancels every scheduled and every shown notification of the game.
  void CancleNotification();
  // The profile has notifications off: nothing is scheduled in this run.
  void CheckPlayerNotificationStatus();
};

}  // namespace platform
