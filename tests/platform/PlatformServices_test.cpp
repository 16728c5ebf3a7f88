// The one install call: the video, the notification switch and the interstitials of the
// platform links reach the installed controllers; uninstalling restores the offline links;
// an entry left empty is named and harmless; the settings list and the config agree.
#include <gtest/gtest.h>

#include "core/LocalPlayer.h"
#include "engine/EngineFixture.h"
#include "engine/PlayerPrefs.h"
#include "engine/TempDir.h"
#include "platform/CoreAdmob.h"
#include "platform/NotificationManagerAndroid.h"
#include "platform/PlatformLinks.h"
#include "platform/PlatformServices.h"
#include "platform/TextToSpeech.h"
#include "scenes/SharedUi.h"
#include "services/DesktopNotifications.h"
#include "services/PlatformDoubles.h"

namespace {

using LP = core::LocalPlayer;

// Installs the platform services over a built Hub scene and checks that calls made through the
// shared links reach the ad, reminder and speech components. The fixture starts from offline
// links, lets the install call connect them, makes them the global set and runs a few frames; the
// tests then act through Links() and look at the ad panel, the balance or the reminder file.
// Dropping the installed object undoes the connection. The last two tests need no engine scene:
// one empties link entries by hand, the other turns settings into a config.
const platform::PlatformLinks& Links() { return platform::PlatformLinks::Get(); }

class PlatformServicesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::OpenInMemory();
    LP::ResetToUnloaded();
    LP::Get().LoadLocalPlayer();
    LoadBuilt("Hub", [](engine::Scene& s) {
      s.AddRoot("Canvas").tag = "Canvas";
      scenes::AddSharedUi(s);
    });
    platform::PlatformServicesConfig config;
    // The reminder file lands in this temporary folder, where PendingInFile looks for it.
    config.dataDir = dir.path();
    config.desktopNotifications = false;
    config.speechHost = "speech.test:8443";
    // The order matters: the install call fills in this local set first, and only then is it moved
    // into the global place that Links() reads. After the move the local set must not be used.
    platform::PlatformLinks links = platform::PlatformLinks::Offline();
    installed = platform::InstallPlatformServices(config, links);
    platform::PlatformLinks::Install(std::move(links));
    Frames(5);  // start, initialisation, loads: each a trip through the main-thread queue
  }
  void TearDown() override {
    // The services go first, while the player, the store and the engine are still up.
    installed.reset();
    LP::ResetToUnloaded();
    engine::PlayerPrefs::Close();
    EngineTest::TearDown();
  }
  // Opens a second notification service on the same file and counts what it reads, so the result
  // reflects what was written to disk and not what the installed service holds in memory.
  std::size_t PendingInFile() const {
    engine::Clock clock;
    services::RecordingDesktopNotifier desktop;
    return services::DesktopNotifications(dir.path() / "notifications.json", clock, desktop).pending().size();
  }
  // Null when no ad is open, which the tests use as the sign that nothing was shown.
  static engine::GameObject* AdPanel() { return engine::GameObject::Find("HouseAd"); }
  TempDir dir;
  std::unique_ptr<platform::PlatformServices> installed;
};

TEST_F(PlatformServicesTest, HubVideoLoadsAtStartAndPaysThroughTheHouseAd) {
  ASSERT_TRUE(Links().checkRewarded());
  // The level is set before the video is shown; at level 6 the reward checked below is 6000.
  LP::Get().level = 6;
  std::int64_t before = LP::Get().balance;
  Links().ShowRewardedVideo();
  ASSERT_NE(AdPanel(), nullptr);
  // 905 frames: 15 seconds at 60 frames a second, plus five to spare for the payout to arrive.
  Frames(15 * 60 + 5);
  EXPECT_EQ(LP::Get().balance, before + Links().VideoRewardvalue());
  EXPECT_EQ(Links().VideoRewardvalue(), 6000);
}

TEST_F(PlatformServicesTest, InterstitialShowsWhenLoadedAndLoadsWhenNot) {
  Links().ShowInterstitialAds();
  ASSERT_NE(AdPanel(), nullptr);
  // Showing uses up the interstitial loaded during SetUp, so none is ready while the panel is
  // open.
  EXPECT_FALSE(platform::CoreAdmob::instance->network->IsLoaded(services::AdFormat::Interstitial));
  // Removes the panel directly instead of waiting for the ad to end. The two frames that follow do
  // not bring in a new interstitial, as the next call shows.
  engine::GameObject::Destroy(AdPanel());
  Frames(2);
  Links().ShowInterstitialAds();  // nothing loaded: a load starts
  EXPECT_EQ(AdPanel(), nullptr);
  Frames(2);
  EXPECT_TRUE(platform::CoreAdmob::instance->network->IsLoaded(services::AdFormat::Interstitial));
}

TEST_F(PlatformServicesTest, ReminderIsKeptInTheDataFolderAndTheHubSwitchCancelsIt) {
  // The manager has already scheduled its reminder during SetUp's frames, so the file starts with
  // one entry.
  EXPECT_EQ(PendingInFile(), 1u);
  Links().CancelAllNotifications();
  EXPECT_EQ(PendingInFile(), 0u);
  Links().ScheduleNotifications();
  EXPECT_EQ(PendingInFile(), 1u);
  EXPECT_EQ(platform::TextToSpeech::instance->host, "speech.test:8443");
}

TEST_F(PlatformServicesTest, UninstallingRestoresTheDoNothingLinks) {
  installed.reset();
  // The removed objects need a frame before their instance pointers are checked.
  Frames(1);
  EXPECT_EQ(platform::CoreAdmob::instance, nullptr);
  EXPECT_EQ(platform::NotificationManagerAndroid::Instance, nullptr);
  EXPECT_FALSE(Links().checkRewarded());
  Links().ShowInterstitialAds();
  Frames(1);
  EXPECT_EQ(AdPanel(), nullptr);
}

TEST(PlatformLinks, EntriesLeftEmptyAreNamedAndDoNothingWhenCalled) {
  platform::PlatformLinks links = platform::PlatformLinks::Offline();
  EXPECT_TRUE(links.Unconnected().empty());
  links.UpdateUserSeesion = nullptr;
  links.checkRewarded = nullptr;
  links.DownloadPicture = nullptr;
  // The returned names follow the links' own order, not the order of clearing: checkRewarded was
  // emptied second but is listed last. The comparison is exact, so a further empty entry would
  // fail it too.
  EXPECT_EQ(platform::PlatformLinks::Install(std::move(links)),
            (std::vector<std::string>{"UpdateUserSeesion", "DownloadPicture", "checkRewarded"}));
  // The emptied entries can still be called after Install: this one does nothing, checkRewarded
  // answers false and DownloadPicture returns something valid.
  Links().UpdateUserSeesion();
  EXPECT_FALSE(Links().checkRewarded());
  EXPECT_TRUE(Links().DownloadPicture("http://pictures.test/a.png", nullptr).Valid());
  // The links are global, so the set installed here would otherwise reach later tests.
  platform::PlatformLinks::Reset();
  EXPECT_TRUE(platform::PlatformLinks::Get().Unconnected().empty());
}

TEST(PlatformSettings, ConfigFollowsTheSettingsList) {
  engine::SettingsSpec spec{"pelmora", "pelmora", "test", platform::PlatformSettingDefs()};
  // No arguments and a lookup that finds nothing leave just the defaults of the settings list, so
  // the result does not depend on the machine running the test.
  auto defaults = platform::PlatformServicesConfigFrom(engine::Settings::Load(spec, std::vector<std::string>{},
                                                                              [](const std::string&) {
                                                                                return std::optional<std::string>();
                                                                              }),
                                                       "/data");
  EXPECT_EQ(defaults.speechHost, "127.0.0.1:8000");
  EXPECT_FALSE(defaults.adsFailToLoad);
  EXPECT_TRUE(defaults.desktopNotifications);
  // Covers three ways to write a setting: a value as the next argument, a bare flag meaning true,
  // and name=value to turn off something that is on by default. The interstitial unit is not
  // mentioned and must keep its default.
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
