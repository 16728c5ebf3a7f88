// Test doubles of the ad network and the notification services: they record what the game
// asked for and let the test decide what the network reports, without a window or a desktop.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "services/AdNetwork.h"
#include "services/DesktopNotifications.h"
#include "services/HouseAds.h"
#include "services/Notifications.h"

namespace services {

// An ad network that reports at once (on the caller's thread) and only what the test tells it.
class FakeAdNetwork : public AdNetwork {
 public:
  void Initialise(const AdNetworkConfig& initConfig, std::function<void()> ready) override {
    config = initConfig;
    initialised = true;
    whenReady = std::move(ready);
  }
  void SetListener(Listener newListener) override { listener = std::move(newListener); }
  void Load(AdFormat format) override {
    loads.push_back(format);
    Loaded(format) = false;
  }
  bool IsLoaded(AdFormat format) const override {
    return format == AdFormat::RewardedVideo ? rewardedLoaded : interstitialLoaded;
  }
  void Show(AdFormat format) override {
    shows.push_back(format);
    Loaded(format) = false;
  }

  // Reports `event` as the network would; Loaded also marks the format loaded.
  void Report(AdFormat format, AdEvent event) {
    if (event == AdEvent::Loaded) Loaded(format) = true;
    if (listener) listener(format, event);
  }
  void CompleteInitialisation() {
    if (whenReady) whenReady();
  }
  int Count(const std::vector<AdFormat>& list, AdFormat format) const {
    return static_cast<int>(std::count(list.begin(), list.end(), format));
  }
  bool& Loaded(AdFormat format) { return format == AdFormat::RewardedVideo ? rewardedLoaded : interstitialLoaded; }

  AdNetworkConfig config;
  bool initialised = false;
  std::function<void()> whenReady;
  Listener listener;
  std::vector<AdFormat> loads, shows;
  bool rewardedLoaded = false, interstitialLoaded = false;
};

// Keeps what was scheduled, like a platform service that never fires.
class RecordingNotifications : public Notifications {
 public:
  void DeleteChannel(std::string_view channelId) override { calls.push_back("delete-channel " + std::string(channelId)); }
  void RegisterChannel(const NotificationChannel& newChannel) override {
    channel = newChannel;
    calls.push_back("register-channel " + newChannel.id);
  }
  void Schedule(std::string_view channelId, const Notification& notification) override {
    calls.push_back("schedule " + std::string(channelId));
    pending.push_back(notification);
  }
  void CancelAllScheduled() override {
    calls.push_back("cancel-scheduled");
    pending.clear();
  }
  void CancelAllDisplayed() override {
    calls.push_back("cancel-displayed");
    shown.clear();
  }
  void CancelAll() override {
    calls.push_back("cancel-all");
    pending.clear();
    shown.clear();
  }

  std::vector<std::string> calls;
  NotificationChannel channel;
  std::vector<Notification> pending;
  std::vector<Notification> shown;  // the test puts here what the platform would show
};

// A desktop that records what it was asked to show and close.
class RecordingDesktopNotifier : public DesktopNotifier {
 public:
  std::uint32_t Show(const NotificationChannel&, const Notification& notification) override {
    shown.push_back(notification);
    return nextId++;
  }
  void Close(std::uint32_t id) override { closed.push_back(id); }
  std::vector<Notification> shown;
  std::vector<std::uint32_t> closed;
  std::uint32_t nextId = 1;
};

// Remembers the ads presented; the test plays the player through `reports`.
class RecordingAdPresenter : public HouseAdPresenter {
 public:
  void Present(AdFormat format, const HouseAd& ad, bool pauseWhileCovered, Report report) override {
    presented.push_back({format, ad.title, pauseWhileCovered});
    reports.push_back(std::move(report));
  }
  struct Presented {
    AdFormat format;
    std::string title;
    bool pauseWhileCovered;
  };
  std::vector<Presented> presented;
  std::vector<Report> reports;
};

}  // namespace services
