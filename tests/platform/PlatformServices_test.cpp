// The one install call: the hub's video, the hub's notification switch, the machine's and
// the table's interstitials reach the installed controllers; uninstalling restores the
// do-nothing links; the settings list and the config read from it agree.
#include <gtest/gtest.h>

#include "core/LocalPlayer.h"
#include "crazy4/TableLinks.h"
#include "engine/EngineFixture.h"
#include "engine/PlayerPrefs.h"
#include "engine/TempDir.h"
#include "home/HubServices.h"
#include "platform/CoreAdmob.h"
#include "platform/NotificationManagerAndroid.h"
#include "platform/PlatformServices.h"
#include "platform/TextToSpeech.h"
#include "scenes/SharedUi.h"
#include "services/DesktopNotifications.h"
#include "services/PlatformDoubles.h"
#include "videopoker/PlatformLinks.h"

namespace {

using LP = core::LocalPlayer;

class PlatformServicesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::OpenInMemory();
    LP::ResetToUnloaded();
    LP::LoadLocalPlayer();
    LoadBuilt("Hub", [](engine::Scene& s) {
      s.AddRoot("Canvas").tag = "Canvas";
      scenes::AddSharedUi(s);
    });
    platform::PlatformServicesConfig config;
    config.dataDir = dir.path();
    config.desktopNotifications = false;
    config.speechHost = "speech.test:8443";
    installed = platform::InstallPlatformServices(config);
    Frames(5);  // start, initialisation, loads: each a trip through the main-thread queue
  }
  void TearDown() override {
    installed.reset();
    LP::ResetToUnloaded();
    engine::PlayerPrefs::Close();
    EngineTest::TearDown();
  }
  std::size_t PendingInFile() const {
    engine::Clock clock;
    services::RecordingDesktopNotifier desktop;
    return services::DesktopNotifications(dir.path() / "notifications.json", clock, desktop).pending().size();
  }
  static engine::GameObject* AdPanel() { return engine::GameObject::Find("HouseAd"); }
  TempDir dir;
  std::unique_ptr<platform::PlatformServices> installed;
};

TEST_F(PlatformServicesTest, HubVideoLoadsAtStartAndPaysThroughTheHouseAd) {
  ASSERT_TRUE(home::RewardedVideo::Current().checkRewarded());
  LP::level = 6;
  std::int64_t before = LP::balance;
  home::RewardedVideo::Current().ShowRewardedVideo();
  ASSERT_NE(AdPanel(), nullptr);
  Frames(15 * 60 + 5);
  EXPECT_EQ(LP::balance, before + home::RewardedVideo::Current().VideoRewardvalue());
  EXPECT_EQ(home::RewardedVideo::Current().VideoRewardvalue(), 6000);
}

TEST_F(PlatformServicesTest, MachineAndTableShowTheLoadedInterstitial) {
  videopoker::PlatformLinks::Get().ShowInterstitialAds();
  ASSERT_NE(AdPanel(), nullptr);
  EXPECT_FALSE(platform::CoreAdmob::instance->network->IsLoaded(services::AdFormat::Interstitial));
  engine::GameObject::Destroy(AdPanel());
  Frames(2);
  crazy4::TableLinks::Get().ShowInterstitialAds();  // nothing loaded: a load starts
  EXPECT_EQ(AdPanel(), nullptr);
  Frames(2);
  EXPECT_TRUE(platform::CoreAdmob::instance->network->IsLoaded(services::AdFormat::Interstitial));
}

TEST_F(PlatformServicesTest, ReminderIsKeptInTheDataFolderAndTheHubSwitchCancelsIt) {
  EXPECT_EQ(PendingInFile(), 1u);
  home::HubPlatform::Current().CancelAllNotifications();
  EXPECT_EQ(PendingInFile(), 0u);
  home::HubPlatform::Current().ScheduleNotifications();
  EXPECT_EQ(PendingInFile(), 1u);
  EXPECT_EQ(platform::TextToSpeech::instance->host, "speech.test:8443");
}

TEST_F(PlatformServicesTest, UninstallingRestoresTheDoNothingLinks) {
  installed.reset();
  Frames(1);
  EXPECT_EQ(platform::CoreAdmob::instance, nullptr);
  EXPECT_EQ(platform::NotificationManagerAndroid::Instance, nullptr);
  EXPECT_FALSE(home::RewardedVideo::Current().checkRewarded());
  videopoker::PlatformLinks::Get().ShowInterstitialAds();
  crazy4::TableLinks::Get().ShowInterstitialAds();
  Frames(1);
  EXPECT_EQ(AdPanel(), nullptr);
}

TEST(PlatformSettings, ConfigFollowsTheSettingsList) {
  engine::SettingsSpec spec{"pelmora", "test", platform::PlatformSettingDefs()};
  auto defaults = platform::PlatformServicesConfigFrom(engine::Settings::Load(spec, std::vector<std::string>{},
                                                                              [](const std::string&) {
                                                                                return std::optional<std::string>();
                                                                              }),
                                                       "/data");
  EXPECT_EQ(defaults.speechHost, "127.0.0.1:8000");
  EXPECT_FALSE(defaults.adsFailToLoad);
  EXPECT_TRUE(defaults.desktopNotifications);
  auto set = platform::PlatformServicesConfigFrom(
      engine::Settings::Load(spec,
                             std::vector<std::string>{"--speech-host", "tts.example:8443", "--ads-fail-to-load",
                                                      "--desktop-notifications=false", "--ad-rewarded-unit", "r1"},
                             [](const std::string&) { return std::optional<std::string>(); }),
      "/data");
  EXPECT_EQ(set.speechHost, "tts.example:8443");
  EXPECT_TRUE(set.adsFailToLoad);
  EXPECT_FALSE(set.desktopNotifications);
  EXPECT_EQ(set.rewardedUnitId, "r1");
  EXPECT_EQ(set.interstitialUnitId, "house-interstitial");
}

}  // namespace
