// Local notifications on the desktop: the schedule is kept in a file in the data folder, so a
// pending reminder survives a restart, and while the game runs ShowDue() hands the reminders
// that have fallen due to the desktop's notification service.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "services/Notifications.h"

namespace services {

// The desktop's notification service: shows one notification and closes a shown one.
class DesktopNotifier {
 public:
  virtual ~DesktopNotifier() = default;
  // The id of the shown notification, 0 when it could not be shown.
  virtual std::uint32_t Show(const NotificationChannel& channel, const Notification& notification) = 0;
  virtual void Close(std::uint32_t id) = 0;
};

// Runs notify-send (package libnotify-bin) to show and gdbus to close, each as a program with
// its arguments, never through a shell. A desktop without them simply shows nothing.
class NotifySendNotifier final : public DesktopNotifier {
 public:
  std::uint32_t Show(const NotificationChannel& channel, const Notification& notification) override;
  void Close(std::uint32_t id) override;
};

// Seconds since 1970-01-01T00:00:00 of a local wall-clock moment, for ordering moments.
std::int64_t LocalSeconds(const LocalDateTime& moment);
// Now() on `clock` as local wall-clock time.
LocalDateTime LocalNow(const engine::Clock& clock);

class DesktopNotifications final : public Notifications {
 public:
  struct Pending {
    std::string channelId;
    Notification notification;
  };

  // Reads the schedule in `file` (a missing or unreadable file is an empty schedule). `clock`
  // and `notifier` are not owned and must outlive this object.
  DesktopNotifications(std::filesystem::path file, const engine::Clock& clock, DesktopNotifier& notifier);

  void DeleteChannel(std::string_view channelId) override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(std::string_view channelId, const Notification& notification) override;
  void CancelAllScheduled() override;
  void CancelAllDisplayed() override;
  void CancelAll() override;

  // Shows every pending notification whose time has come and drops it from the schedule.
  void ShowDue();

  const std::vector<Pending>& pending() const { return pending_; }
  const std::vector<std::uint32_t>& shown() const { return shown_; }

 private:
  const NotificationChannel* FindChannel(std::string_view id) const;
  void Read();
  void Write() const;

  std::filesystem::path file_;
  const engine::Clock& clock_;
  DesktopNotifier& notifier_;
  std::vector<NotificationChannel> channels_;
  std::vector<Pending> pending_;
  std::vector<std::uint32_t> shown_;  // shown and not closed by the game
};

}  // namespace services
