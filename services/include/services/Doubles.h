// Test doubles of the services: they record what the game asked for and answer what the
// test set, so game code can be tested without a network, a browser or a disk.
#pragma once

#include <string>
#include <vector>

#include "services/Analytics.h"
#include "services/AppControl.h"
#include "services/Reachability.h"
#include "services/UrlOpener.h"

namespace services {

class RecordingAnalytics : public Analytics {
 public:
  struct Event {
    std::string name;
    std::string parameterName;
    std::int32_t value;
    bool operator==(const Event&) const = default;
  };
  void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t value) override {
    events.push_back({std::string(name), std::string(parameterName), value});
  }
  std::vector<Event> events;
};

class FakeReachability : public Reachability {
 public:
  bool IsReachable() override { return reachable; }
  bool reachable = true;
};

class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(std::string_view url) override {
    if (!IsOpenableUrl(url)) return false;
    opened.emplace_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

class FakeAppControl : public AppControl {
 public:
  void RequestQuit() override { quitRequested = true; }
  bool QuitRequested() const override { return quitRequested; }
  std::string AppVersion() const override { return version; }
  bool quitRequested = false;
  std::string version = "0.0.0-test";
};

}  // namespace services
