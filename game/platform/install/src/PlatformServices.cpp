// The ads', speech, music and device entries of the platform links onto CoreAdmob,
// NotificationManagerAndroid, TextToSpeech and GeneralFX, and the desktop services under them.
#include "platform/PlatformServices.h"

#include "core/LocalPlayer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "home/HomeSceneUIHandler.h"
#include "platform/CoreAdmob.h"
#include "platform/DelayAdShowHandler.h"
#include "platform/GeneralFX.h"
#include "platform/HouseAdPanel.h"
#include "platform/NotificationManagerAndroid.h"
#include "platform/TextToSpeech.h"
#include "services/DesktopNotifications.h"
#include "services/HouseAds.h"

namespace platform {
namespace {

// Builds the services behind the platform links and takes them down again. Settings become a
// config, the config builds one Installed object, and its constructor creates the persistent scene
// object, hands the services to its components and ends by filling in the links here. The entries
// that need a component look up its instance at call time, so they do nothing or answer false once
// it is gone. The two raw pointers are captured as they are and must outlive the links.
void ConnectLinks(PlatformLinks& links, services::AppControl* appControl, services::UrlOpener* urlOpener) {
  links.ShowInterstitialAds = [] {
    if (CoreAdmob::instance) CoreAdmob::instance->ShowInterstitialAds();
  };
  links.RequestForInterstistialAd = [](float delay) -> engine::Routine {
    if (CoreAdmob::instance) co_await CoreAdmob::instance->RequestForInterstistialAd(delay);
  };
  links.checkRewarded = [] { return CoreAdmob::instance && CoreAdmob::instance->checkRewarded(); };
  links.ShowRewardedVideo = [] {
    if (CoreAdmob::instance) CoreAdmob::instance->ShowRewardedVideo();
  };
  // Static, so it answers even without a CoreAdmob instance: level 5 gives 5000, level 10 gives
  // 6000 and level 11 gives 7000.
  links.VideoRewardvalue = [] { return CoreAdmob::VideoRewardvalue(); };
  links.TexttoSpeech = [](std::string phrase) {
    if (TextToSpeech* speech = TextToSpeech::instance) speech->StartCoroutine(speech->TexttoSpeech(std::move(phrase)));
  };
  links.DisableBGSound = [] {
    if (GeneralFX* fx = GeneralFX::instance) fx->StopClip("bgmusic");
  };
  links.Version = [appControl] { return appControl ? appControl->AppVersion() : std::string(PELMORA_VERSION); };
  links.OpenURL = [urlOpener](const std::string& address) {
    // The address is logged both when there is no opener and when the opener answers false.
    if (!urlOpener || !urlOpener->Open(address)) engine::Log::Debug("Open address: " + address);
  };
  links.CancelAllNotifications = [] {
    if (auto* manager = NotificationManagerAndroid::Instance) manager->CancleNotification();
  };
  links.ScheduleNotifications = [] {
    if (auto* manager = NotificationManagerAndroid::Instance) manager->RescheduleAllNotification();
  };
}

// Shows nothing: the schedule is kept, as on a device that refuses notifications.
class SilentNotifier final : public services::DesktopNotifier {
 public:
  std::uint32_t Show(const services::NotificationChannel&, const services::Notification&) override { return 0; }
  void Close(std::uint32_t) override {}
};

// Owns the services and lends them to the components. The components belong to the scene object,
// so the raw pointers to them may be used only while alive_ has not expired.
class Installed final : public PlatformServices {
 public:
  Installed(const PlatformServicesConfig& config, PlatformLinks& links)
      : notifier_(config.desktopNotifications ? std::unique_ptr<services::DesktopNotifier>(
                                                    std::make_unique<services::NotifySendNotifier>())
                                              : std::make_unique<SilentNotifier>()),
        notifications_(config.dataDir / "notifications.json", engine::Engine::Get().clock(), *notifier_),
        ads_(engine::Engine::Get().mainThread(), presenter_, config.adsFailToLoad) {
    auto& object = engine::Engine::Get().scenes().PersistentScene().AddRoot("PlatformServices");
    alive_ = object.AliveToken();
    object_ = &object;

    // CoreAdmob::Start gives up with a warning when it finds no network, so the network and the
    // unit ids have to be in place before it runs.
    admob_ = &object.AddComponent<CoreAdmob>();
    admob_->network = &ads_;
    admob_->config.rewardedUnitId = config.rewardedUnitId;
    admob_->config.interstitialUnitId = config.interstitialUnitId;
    // GiveVideoReward has added the coins and saved the profile before it calls this, so without a
    // hub the reward still counts and just the display is skipped.
    admob_->onRewardPaid = [](std::int64_t amount) {
      if (auto* hub = home::HomeSceneUIHandler::Instance) {
        hub->updateUI();
        hub->showRewardedPopup(amount);
      }
    };
    object.AddComponent<DelayAdShowHandler>();

    manager_ = &object.AddComponent<NotificationManagerAndroid>();
    manager_->notifications = &notifications_;
    // The repeated call uses notifications_ through this object, so the destructor has to cancel
    // it before that member goes.
    if (config.desktopNotifications) manager_->InvokeRepeating([this] { notifications_.ShowDue(); }, 1, 1);
    core::LocalPlayer::SetOnNotificationsOff([] {
      if (auto* manager = NotificationManagerAndroid::Instance) manager->CheckPlayerNotificationStatus();
    });

    object.AddComponent<TextToSpeech>().host = config.speechHost;

    ConnectLinks(links, config.appControl, config.urlOpener);
  }

  ~Installed() override {
    // The offline links return first, so later calls through them no longer reach the services
    // being taken apart.
    PlatformLinks::Reset();
    core::LocalPlayer::SetOnNotificationsOff({});
    // The controllers may outlive this call until the end of the frame; they lose their
    // services now, before the services go.
    if (!alive_.expired()) {
      // CoreAdmob::OnDestroy uses the network only when the pointer is set; cleared here, a late
      // destroy does not reach ads_ after it is gone.
      admob_->network = nullptr;
      manager_->notifications = nullptr;
      manager_->CancelInvoke();
      engine::GameObject::Destroy(object_);
    }
  }

 private:
  // The order of these members matters: notifications_ is built on notifier_ and ads_ on
  // presenter_. Destruction runs in reverse, so each user goes before what it refers to.
  HouseAdPanel::Presenter presenter_;
  std::unique_ptr<services::DesktopNotifier> notifier_;
  services::DesktopNotifications notifications_;
  services::HouseAds ads_;
  std::weak_ptr<void> alive_;
  engine::GameObject* object_ = nullptr;
  CoreAdmob* admob_ = nullptr;
  NotificationManagerAndroid* manager_ = nullptr;
};

// When GetBool gives no value, its error text is logged and `fallback` is used, so a bad switch
// does not stop the start.
bool SwitchOr(const engine::Settings& settings, const char* name, bool fallback) {
  std::string error;
  if (auto value = settings.GetBool(name, &error)) return *value;
  engine::Log::Warn(error);
  return fallback;
}

}  // namespace

std::vector<engine::SettingDef> PlatformSettingDefs() {
  // These defaults repeat the ones in PlatformServicesConfig; change both together.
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
  // An empty setting leaves the field's default from the struct in place.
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

// The engine must exist already, since the constructor takes its clock, main thread and scenes.
// The caller must keep the handle: dropping it resets the links and destroys the object.
std::unique_ptr<PlatformServices> InstallPlatformServices(const PlatformServicesConfig& config, PlatformLinks& links) {
  return std::make_unique<Installed>(config, links);
}

}  // namespace platform
