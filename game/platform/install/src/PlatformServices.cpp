// The links of the hub, the machine and the table onto CoreAdmob, NotificationManagerAndroid
// and TextToSpeech, and the desktop services under them.
#include "platform/PlatformServices.h"

#include "core/LocalPlayer.h"
#include "crazy4/TableLinks.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "home/HomeSceneUIHandler.h"
#include "home/HubServices.h"
#include "platform/CoreAdmob.h"
#include "platform/DelayAdShowHandler.h"
#include "platform/HouseAdPanel.h"
#include "platform/NotificationManagerAndroid.h"
#include "platform/TextToSpeech.h"
#include "services/DesktopNotifications.h"
#include "services/HouseAds.h"
#include "videopoker/PlatformLinks.h"

namespace platform {
namespace {

void Speak(std::string phrase) {
  if (TextToSpeech* speech = TextToSpeech::instance) speech->StartCoroutine(speech->TexttoSpeech(std::move(phrase)));
}

void ShowInterstitial() {
  if (CoreAdmob::instance) CoreAdmob::instance->ShowInterstitialAds();
}

class MachineLinks final : public videopoker::PlatformLinks {
 public:
  explicit MachineLinks(videopoker::PlatformLinks& previous) : previous_(previous) {}
  void ShowInterstitialAds() override { ShowInterstitial(); }
  engine::Routine TexttoSpeech(std::string speechtext) override {
    Speak(std::move(speechtext));
    co_return;
  }
  void UpdateUserSeesion() override { previous_.UpdateUserSeesion(); }
  void DisableBGSound() override { previous_.DisableBGSound(); }

 private:
  videopoker::PlatformLinks& previous_;
};

class TableLinks final : public crazy4::TableLinks {
 public:
  explicit TableLinks(crazy4::TableLinks& previous) : previous_(previous) {}
  void ShowInterstitialAds() override { ShowInterstitial(); }
  engine::Routine RequestForInterstistialAd(float delay) override {
    if (CoreAdmob::instance) co_await CoreAdmob::instance->RequestForInterstistialAd(delay);
  }
  engine::Routine TexttoSpeech(std::string speechtext) override {
    Speak(std::move(speechtext));
    co_return;
  }
  engine::Routine UpdateUserSeesion() override { co_await previous_.UpdateUserSeesion(); }

 private:
  crazy4::TableLinks& previous_;
};

class HubVideo final : public home::RewardedVideo {
 public:
  bool checkRewarded() override { return CoreAdmob::instance && CoreAdmob::instance->checkRewarded(); }
  void ShowRewardedVideo() override {
    if (CoreAdmob::instance) CoreAdmob::instance->ShowRewardedVideo();
  }
  std::int64_t VideoRewardvalue() override { return CoreAdmob::VideoRewardvalue(); }
};

class HubPlatform final : public home::HubPlatform {
 public:
  HubPlatform(services::AppControl* appControl, services::UrlOpener* urlOpener)
      : appControl_(appControl), urlOpener_(urlOpener) {}
  std::string Version() override { return appControl_ ? appControl_->AppVersion() : PELMORA_VERSION; }
  void OpenURL(const std::string& address) override {
    if (!urlOpener_ || !urlOpener_->Open(address)) engine::Log::Debug("Open address: " + address);
  }
  void CancelAllNotifications() override {
    if (auto* manager = NotificationManagerAndroid::Instance) manager->CancleNotification();
  }
  void ScheduleNotifications() override {
    if (auto* manager = NotificationManagerAndroid::Instance) manager->RescheduleAllNotification();
  }

 private:
  services::AppControl* appControl_;
  services::UrlOpener* urlOpener_;
};

// Shows nothing: the schedule is kept, as on a device that refuses notifications.
class SilentNotifier final : public services::DesktopNotifier {
 public:
  std::uint32_t Show(const services::NotificationChannel&, const services::Notification&) override { return 0; }
  void Close(std::uint32_t) override {}
};

class Installed final : public PlatformServices {
 public:
  explicit Installed(const PlatformServicesConfig& config)
      : notifier_(config.desktopNotifications ? std::unique_ptr<services::DesktopNotifier>(
                                                    std::make_unique<services::NotifySendNotifier>())
                                              : std::make_unique<SilentNotifier>()),
        notifications_(config.dataDir / "notifications.json", engine::Engine::Get().clock(), *notifier_),
        ads_(engine::Engine::Get().mainThread(), presenter_, config.adsFailToLoad),
        machineLinks_(videopoker::PlatformLinks::Get()),
        tableLinks_(crazy4::TableLinks::Get()) {
    auto& object = engine::Engine::Get().scenes().PersistentScene().AddRoot("PlatformServices");
    alive_ = object.AliveToken();
    object_ = &object;

    admob_ = &object.AddComponent<CoreAdmob>();
    admob_->network = &ads_;
    admob_->config.rewardedUnitId = config.rewardedUnitId;
    admob_->config.interstitialUnitId = config.interstitialUnitId;
    admob_->onRewardPaid = [](std::int64_t amount) {
      if (auto* hub = home::HomeSceneUIHandler::Instance) {
        hub->updateUI();
        hub->showRewardedPopup(amount);
      }
    };
    object.AddComponent<DelayAdShowHandler>();

    manager_ = &object.AddComponent<NotificationManagerAndroid>();
    manager_->notifications = &notifications_;
    if (config.desktopNotifications) manager_->InvokeRepeating([this] { notifications_.ShowDue(); }, 1, 1);
    core::LocalPlayer::SetOnNotificationsOff([] {
      if (auto* manager = NotificationManagerAndroid::Instance) manager->CheckPlayerNotificationStatus();
    });

    object.AddComponent<TextToSpeech>().host = config.speechHost;

    videopoker::PlatformLinks::Set(&machineLinks_);
    crazy4::TableLinks::Set(&tableLinks_);
    home::RewardedVideo::Install(std::make_unique<HubVideo>());
    home::HubPlatform::Install(std::make_unique<HubPlatform>(config.appControl, config.urlOpener));
  }

  ~Installed() override {
    home::HubPlatform::Install(nullptr);
    home::RewardedVideo::Install(nullptr);
    crazy4::TableLinks::Set(nullptr);
    videopoker::PlatformLinks::Set(nullptr);
    core::LocalPlayer::SetOnNotificationsOff({});
    // The controllers may outlive this call until the end of the frame; they lose their
    // services now, before the services go.
    if (!alive_.expired()) {
      admob_->network = nullptr;
      manager_->notifications = nullptr;
      manager_->CancelInvoke();
      engine::GameObject::Destroy(object_);
    }
  }

 private:
  HouseAdPanel::Presenter presenter_;
  std::unique_ptr<services::DesktopNotifier> notifier_;
  services::DesktopNotifications notifications_;
  services::HouseAds ads_;
  MachineLinks machineLinks_;
  TableLinks tableLinks_;
  std::weak_ptr<void> alive_;
  engine::GameObject* object_ = nullptr;
  CoreAdmob* admob_ = nullptr;
  NotificationManagerAndroid* manager_ = nullptr;
};

bool SwitchOr(const engine::Settings& settings, const char* name, bool fallback) {
  std::string error;
  if (auto value = settings.GetBool(name, &error)) return *value;
  engine::Log::Warn(error);
  return fallback;
}

}  // namespace

std::vector<engine::SettingDef> PlatformSettingDefs() {
  return {
      {"speech-host", "127.0.0.1:8000", "host[:port] of the HTTPS text-to-speech endpoint"},
      {"ad-rewarded-unit", "house-rewarded", "ad unit id of the rewarded videos"},
      {"ad-interstitial-unit", "house-interstitial", "ad unit id of the interstitial ads"},
      {"ads-fail-to-load", "false", "make every ad load fail (tests)", true},
      {"desktop-notifications", "true", "show the daily reminder through the desktop's notifications", true},
  };
}

PlatformServicesConfig PlatformServicesConfigFrom(const engine::Settings& settings, std::filesystem::path dataDir) {
  PlatformServicesConfig config;
  config.dataDir = std::move(dataDir);
  auto text = [&settings](const char* name, std::string& field) {
    if (std::string value = settings.GetString(name); !value.empty()) field = value;
  };
  text("speech-host", config.speechHost);
  text("ad-rewarded-unit", config.rewardedUnitId);
  text("ad-interstitial-unit", config.interstitialUnitId);
  config.adsFailToLoad = SwitchOr(settings, "ads-fail-to-load", false);
  config.desktopNotifications = SwitchOr(settings, "desktop-notifications", true);
  return config;
}

std::unique_ptr<PlatformServices> InstallPlatformServices(const PlatformServicesConfig& config) {
  return std::make_unique<Installed>(config);
}

}  // namespace platform
