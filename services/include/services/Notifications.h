// Local notifications: reminders scheduled on this device for a local date and time, shown
// by the platform even when the game is closed. Nothing goes to a server.
#pragma once

#include <string>
#include <string_view>

#include "services/LocalDateTime.h"

namespace services {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 4;  // the platform's scale, 0 (none) to 5; 4 is high
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;  // icon names of the game's art, e.g. "pelmora_1"
  std::string largeIcon;
  LocalDateTime fireAt;  // fires once; there is no repeat
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void DeleteChannel(std::string_view channelId) = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(std::string_view channelId, const Notification& notification) = 0;
  // Pending notifications that have not fired yet.
  virtual void CancelAllScheduled() = 0;
  // Notifications shown and not yet dismissed.
  virtual void CancelAllDisplayed() = 0;
  // Both of the above.
  virtual void CancelAll() = 0;
};

}  // namespace services
