// One call at start that starts the ads, the daily reminder and the spoken results on the
// desktop services (house ads, the notification schedule in the data folder, the speech
// endpoint) and fills in their entries of the platform links.
//
//   auto config = platform::PlatformServicesConfigFrom(settings, *dataDir);
//   auto platformServices = platform::InstallPlatformServices(config, links);
//   ... install the links, run the game; destroying the handle uninstalls everything.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Settings.h"
#include "platform/PlatformLinks.h"
#include "services/AppControl.h"
#include "services/UrlOpener.h"

namespace platform {

struct PlatformServicesConfig {
  std::filesystem::path dataDir;             // holds the notification schedule
  std::string speechHost = "127.0.0.1:8000";  // host[:port] of the HTTPS speech endpoint
  std::string rewardedUnitId = "house-rewarded";
  std::string interstitialUnitId = "house-interstitial";
  bool adsFailToLoad = false;        // every ad load fails (testing the "no ads" paths)
  bool desktopNotifications = true;  // false keeps the schedule but shows nothing (headless runs)
  // The hub's platform calls for the version and the system browser; not owned. Without
  // them the version is the build's and addresses are only logged.
  services::AppControl* appControl = nullptr;
  services::UrlOpener* urlOpener = nullptr;
};

// The settings read by PlatformServicesConfigFrom, to add to the program's settings list:
// speech-host, ad-rewarded-unit, ad-interstitial-unit, ads-fail-to-load, desktop-notifications.
std::vector<engine::SettingDef> PlatformSettingDefs();
// The config from those settings; a malformed switch keeps its default, with a warning.
PlatformServicesConfig PlatformServicesConfigFrom(const engine::Settings& settings, std::filesystem::path dataDir);

// Owns the installed services; destroying it puts the offline links back.
class PlatformServices {
 public:
  virtual ~PlatformServices() = default;
};

// Creates the persistent "PlatformServices" object (CoreAdmob, DelayAdShowHandler,
// NotificationManagerAndroid, TextToSpeech) and fills in the ads, speech, music, version,
// browser and notification entries of `links`, which the caller then installs.
std::unique_ptr<PlatformServices> InstallPlatformServices(const PlatformServicesConfig& config, PlatformLinks& links);

}  // namespace platform
