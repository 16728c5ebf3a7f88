// Ads: the video reward table, rewards paid once per watched video and saved at once, loads
// at start and when nothing is ready, the pacing timer, and the house-ad panel's countdowns.
#include <gtest/gtest.h>

#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "engine/Button.h"
#include "engine/EngineFixture.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "platform/CoreAdmob.h"
#include "platform/DelayAdShowHandler.h"
#include "platform/HouseAdPanel.h"
#include "scenes/SharedUi.h"
#include "services/HouseAds.h"
#include "services/PlatformDoubles.h"

namespace {

using platform::CoreAdmob;
using services::AdEvent;
using services::AdFormat;
using LP = core::LocalPlayer;

class AdsTest : public EngineTest {
 protected:
  // The player and canShowAd are global state, so both are put back before the scene loads. The
  // store is opened in memory, so a balance saved here never touches a real one.
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::OpenInMemory();
    LP::ResetToUnloaded();
    core::GameVar::canShowAd = false;
    auto& scene = LoadBuilt("Ads", [](engine::Scene& s) {
      auto& canvas = s.AddRoot("Canvas");
      canvas.tag = "Canvas";
      scenes::AddSharedUi(s);
    });
    canvas = scene.FindRoot("Canvas");
  }
  void TearDown() override {
    LP::ResetToUnloaded();
    engine::PlayerPrefs::Close();
    EngineTest::TearDown();
  }
  // A started controller on `network`.
  CoreAdmob& StartAds(services::AdNetwork& network) {
    // The controller goes into the persistent scene, so it outlives a scene change and still hears
    // how an ad ended. Network and reward callback are set before the two frames in which the
    // controller starts up and uses them.
    auto& object = engine::Engine::Get().scenes().PersistentScene().AddRoot("CoreAdmob");
    auto& ads = object.AddComponent<CoreAdmob>();
    ads.network = &network;
    ads.onRewardPaid = [this](std::int64_t amount) { paid.push_back(amount); };
    Frames(2);
    return ads;
  }
  // Reads the saved balance and not the one in memory; -1 means that nothing has been saved.
  static std::int64_t StoredBalance() { return std::stoll(engine::PlayerPrefs::GetString("_balance", "-1")); }
  // A panel already destroyed but still found under the canvas counts as gone. The search covers
  // the canvas of the scene loaded in SetUp.
  engine::GameObject* Panel() const {
    engine::GameObject* found = canvas->FindChild("HouseAd");
    return found && !found->IsDestroyed() ? found : nullptr;
  }
  // Turns seconds into frames at 60 per second and adds one, so the moment asked for is passed in
  // spite of rounding: 14.5 s gives 871 frames.
  static void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }

  engine::GameObject* canvas = nullptr;
  std::vector<std::int64_t> paid;
  services::FakeAdNetwork network;  // outlives the controller, which the teardown destroys
};

TEST_F(AdsTest, VideoRewardGrowsWithLevel) {
  // The levels sit on both sides of each step: up to 5 pays 5000, 6 to 10 pays 6000, and from 11
  // on 7000, with 60 showing that it does not rise again.
  const std::pair<std::int64_t, std::int64_t> cases[] = {{0, 5000}, {5, 5000}, {6, 6000}, {10, 6000}, {11, 7000}, {60, 7000}};
  for (auto [level, coins] : cases) {
    LP::Get().level = level;
    EXPECT_EQ(CoreAdmob::VideoRewardvalue(), coins) << "level " << level;
  }
}

TEST_F(AdsTest, StartInitialisesAndLoadsBothKindsOnTheNextFrame) {
  StartAds(network);
  EXPECT_TRUE(network.initialised);
  EXPECT_TRUE(network.config.pauseWhileCovered);
  // The network's callback must not load by itself; it leaves the work to the main thread. That is
  // why the list is still empty here and holds both kinds one frame later, the rewarded video
  // first.
  network.CompleteInitialisation();
  EXPECT_TRUE(network.loads.empty()) << "loads wait for the main thread's next frame";
  Frames(1);
  EXPECT_EQ(network.loads, (std::vector<AdFormat>{AdFormat::RewardedVideo, AdFormat::Interstitial}));
}

TEST_F(AdsTest, ShowingWithNothingLoadedStartsALoadInstead) {
  CoreAdmob& ads = StartAds(network);
  // Initialisation is never completed in this test, so nothing has been loaded yet. Each show call
  // then turns into one load request of its own kind, and the same call shows the ad once the
  // network has reported it loaded.
  ads.ShowInterstitialAds();
  ads.ShowRewardedVideo();
  EXPECT_TRUE(network.shows.empty());
  EXPECT_EQ(network.loads, (std::vector<AdFormat>{AdFormat::Interstitial, AdFormat::RewardedVideo}));
  network.Report(AdFormat::Interstitial, AdEvent::Loaded);
  network.Report(AdFormat::RewardedVideo, AdEvent::Loaded);
  EXPECT_TRUE(ads.checkRewarded());
  ads.ShowInterstitialAds();
  ads.ShowRewardedVideo();
  EXPECT_EQ(network.shows, (std::vector<AdFormat>{AdFormat::Interstitial, AdFormat::RewardedVideo}));
}

TEST_F(AdsTest, EventsOfBothKindsRaiseTheListsButInterstitialsNeverPay) {
  CoreAdmob& ads = StartAds(network);
  std::vector<std::string> raised;
  // The name is captured by value because it is a parameter of the outer lambda, gone by the time
  // an event is raised. The list of raised names lives through the test and is captured by
  // reference.
  auto listen = [&](CoreAdmob::EventList& list, const char* name) { list.push_back([&, name] { raised.push_back(name); }); };
  listen(ads.OnAdLoadedEvent, "loaded");
  listen(ads.OnAdFailedToLoadEvent, "failed");
  listen(ads.OnAdOpeningEvent, "opening");
  listen(ads.OnAdFailedToShowEvent, "failed-to-show");
  listen(ads.OnAdClosedEvent, "closed");
  listen(ads.OnUserEarnedRewardEvent, "earned");
  for (AdFormat format : {AdFormat::Interstitial, AdFormat::RewardedVideo})
    for (AdEvent event : {AdEvent::Loaded, AdEvent::FailedToLoad, AdEvent::Opening, AdEvent::FailedToShow,
                          AdEvent::EarnedReward, AdEvent::Closed})
      network.Report(format, event);
  // Six events are reported for each kind. The interstitial raises four of them, leaving out the
  // failure to show and the earned reward; the rewarded video raises all six in the order
  // reported.
  EXPECT_EQ(raised, (std::vector<std::string>{"loaded", "failed", "opening", "closed", "loaded", "failed", "opening",
                                              "failed-to-show", "earned", "closed"}));
  EXPECT_TRUE(paid.empty()) << "no load yet, so the reward listener is not attached";
}

TEST_F(AdsTest, EachEarnedRewardPaysOnceAndIsSavedAtOnce) {
  CoreAdmob& ads = StartAds(network);
  LP::Get().LoadLocalPlayer();
  // Level 11 pays 7000, so the balance goes from 1000 to 8000 and then to 15000. A reward listener
  // attached twice would already give 15000 after the first event.
  LP::Get().level = 11;
  LP::Get().balance = 1000;
  LP::Get().MystryOnSceneload = false;
  // Two loads (start and a show finding none) still attach the reward listener once.
  network.CompleteInitialisation();
  Frames(1);
  // No video has been reported as loaded, so this call makes a second load request, the one that
  // could attach the listener again.
  ads.ShowRewardedVideo();
  network.Report(AdFormat::RewardedVideo, AdEvent::EarnedReward);
  EXPECT_EQ(LP::Get().balance, 8000);
  EXPECT_EQ(StoredBalance(), 8000) << "the reward is in the store before any later save";
  EXPECT_TRUE(LP::Get().MystryOnSceneload);
  // The payment follows the event, not the show call: a second earned reward pays again.
  network.Report(AdFormat::RewardedVideo, AdEvent::EarnedReward);
  EXPECT_EQ(LP::Get().balance, 15000);
  EXPECT_EQ(paid, (std::vector<std::int64_t>{7000, 7000}));
}

TEST_F(AdsTest, CountdownStepShowsAnInterstitialEvery300Seconds) {
  CoreAdmob& ads = StartAds(network);
  network.Report(AdFormat::Interstitial, AdEvent::Loaded);
  int shownAt = 0;
  // 601 seconds of frames cover the shows due at 300 and 600 seconds and stop well before a third.
  // The countdown is stepped by hand after each frame.
  for (int frame = 1; frame <= 60 * 601; ++frame) {
    engine::Engine::Get().Frame(1.0 / 60);
    ads.AdsAfterSixMinutesInterstitial();
    if (!network.shows.empty() && shownAt == 0) shownAt = frame;
    // Marks an ad as ready again after each frame, so the countdown alone decides when one is
    // shown.
    network.Loaded(AdFormat::Interstitial) = true;
  }
  // The first show is expected at frame 18000; two frames of tolerance absorb the rounding of the
  // added frame times.
  EXPECT_NEAR(shownAt, 300 * 60, 2);
  EXPECT_EQ(network.shows.size(), 2u);
}

TEST_F(AdsTest, PacingTimerRequestsAheadThenAllowsAt360) {
  StartAds(network);
  auto& object = engine::Engine::Get().scenes().ActiveScene()->AddRoot("DelayAdShowHandler");
  auto& pacing = object.AddComponent<platform::DelayAdShowHandler>();
  EXPECT_EQ(platform::DelayAdShowHandler::Instance, &pacing);
  Frames(1);
  // Drops the loads made so far, so the list counts the pacing timer's requests alone.
  network.loads.clear();

  // The timer is set one frame short, so the next frame brings it to the wanted value: 259.9 is
  // still too early for a request, 260.5 below is not.
  pacing.timer = 259.9f - 1.0f / 60;
  Frames(1);
  EXPECT_FALSE(pacing.requestAd);
  pacing.timer = 260.5f - 1.0f / 60;
  Frames(1);
  EXPECT_TRUE(pacing.requestAd);
  // The flag goes up in one frame and the load is made in the next, which also lowers the flag.
  EXPECT_TRUE(network.loads.empty());
  Frames(1);
  EXPECT_FALSE(pacing.requestAd);
  EXPECT_EQ(network.loads, std::vector<AdFormat>{AdFormat::Interstitial});
  Frames(60);
  EXPECT_EQ(network.loads.size(), 1u) << "one request per window, not one every other frame";

  EXPECT_FALSE(core::GameVar::canShowAd);
  // One more frame takes the timer to 360, which allows ads and starts the timer again from 0.
  // canShowAd was false since SetUp, so the change comes from here.
  pacing.timer = 360.0f - 1.0f / 60;
  Frames(1);
  EXPECT_TRUE(core::GameVar::canShowAd);
  EXPECT_FLOAT_EQ(pacing.timer, 0);
}

TEST_F(AdsTest, PacingTimerSurvivesSceneChanges) {
  auto& object = engine::Engine::Get().scenes().ActiveScene()->AddRoot("DelayAdShowHandler");
  // The handler is added to the active scene and not to the persistent one, so it has to keep
  // itself alive through the load.
  object.AddComponent<platform::DelayAdShowHandler>();
  LoadBuilt("Other", [](engine::Scene&) {});
  Frames(1);
  ASSERT_NE(platform::DelayAdShowHandler::Instance, nullptr);
  EXPECT_GT(platform::DelayAdShowHandler::Instance->timer, 0);
}

// The house-ad network with the panel, as the desktop game runs them.
class HouseAdsTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    houseAds = std::make_unique<services::HouseAds>(engine::Engine::Get().mainThread(), presenter, false);
    ads = &StartAds(*houseAds);
    // Initialising and loading take further frames on the main thread. After these two both kinds
    // are ready, and the tests can show an ad right away.
    Frames(2);
  }
  // The base teardown destroys the controller, which still points at the network, so the network
  // is released after it.
  void TearDown() override {
    AdsTest::TearDown();
    houseAds.reset();
  }
  bool CloseEnabled() const { return Panel()->FindChild("Close")->GetComponent<engine::Button>()->CanTap(); }
  std::string Countdown() const { return Panel()->FindChild("Countdown")->GetComponent<engine::Text>()->text; }
  // The tap takes effect over the next frames. For a video closed early it brings up the question
  // and not the end of the panel.
  void TapClose() {
    Panel()->FindChild("Close")->GetComponent<engine::Button>()->Tap();
    Frames(2);
  }
  platform::HouseAdPanel::Presenter presenter;
  std::unique_ptr<services::HouseAds> houseAds;
  CoreAdmob* ads = nullptr;
};

TEST_F(HouseAdsTest, RewardedVideoPaysAtTheEndOfItsCountdownAndTwoVideosPayTwice) {
  LP::Get().level = 5;
  LP::Get().balance = 0;
  for (int video = 1; video <= 2; ++video) {
    ASSERT_TRUE(ads->checkRewarded()) << "video " << video;
    ads->ShowRewardedVideo();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Countdown(), "Reward in 15");
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the game is paused under the ad";
    // The countdown has to run on although the time scale is 0, so it cannot depend on scaled game
    // time. At 14.5 of the 15 seconds nothing more has been paid; one second later the reward is
    // in.
    Seconds(14.5f);
    EXPECT_EQ(LP::Get().balance, 5000 * (video - 1));
    Seconds(1);
    EXPECT_EQ(LP::Get().balance, 5000 * video);
    EXPECT_EQ(Countdown(), "Reward earned!");
    TapClose();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Frames(2);  // closing the video loads the next one
  }
  EXPECT_EQ(paid, (std::vector<std::int64_t>{5000, 5000}));
}

TEST_F(HouseAdsTest, RewardedVideoClosedEarlyPaysNothing) {
  LP::Get().balance = 100;
  int closed = 0;
  ads->OnAdClosedEvent.push_back([&] { ++closed; });
  ads->ShowRewardedVideo();
  // After 10 of the 15 seconds the close button already works, but the reward is not earned yet.
  Seconds(10);
  ASSERT_TRUE(CloseEnabled());
  TapClose();
  ASSERT_NE(Panel(), nullptr) << "closed early, the video asks first";
  EXPECT_EQ(closed, 0);
  Panel()->FindChild("EarlyClose/CloseAnyway")->GetComponent<engine::Button>()->Tap();
  Frames(2);
  // Runs past the moment the 15 seconds would have ended, so a countdown still paying after the
  // close would be noticed.
  Seconds(10);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(LP::Get().balance, 100);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(paid.empty());
}

TEST_F(HouseAdsTest, InterstitialClosesOnlyAfterItsCountdown) {
  ads->ShowInterstitialAds();
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(CloseEnabled());
  EXPECT_EQ(Countdown(), "Close in 5");
  // Half a second before the end the button is still locked, and the next second carries the
  // countdown past it.
  Seconds(platform::HouseAdPanel::kInterstitialSeconds - 0.5f);
  EXPECT_FALSE(CloseEnabled());
  Seconds(1);
  EXPECT_TRUE(CloseEnabled());
  TapClose();
  EXPECT_EQ(Panel(), nullptr);
  // A shown interstitial is used up: after the close it no longer counts as loaded.
  EXPECT_FALSE(houseAds->IsLoaded(AdFormat::Interstitial));
}

TEST_F(HouseAdsTest, ASceneChangeUnderTheAdEndsItAndRestoresTime) {
  int closed = 0;
  ads->OnAdClosedEvent.push_back([&] { ++closed; });
  ads->ShowRewardedVideo();
  // The panel hangs on the scene's canvas and goes with it. The ad must still report its close a
  // single time and set the time scale back, or the next scene would stand still. No reward is
  // due, as the countdown had not ended.
  LoadBuilt("Other", [](engine::Scene&) {});
  Frames(2);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(paid.empty());
}

TEST(HouseAdsForcedFailure, NothingLoadsAndTheFailureIsRaised) {
  // This test has no fixture, so it resets the engine itself. The reset at the end destroys the
  // controller while the network and presenter, both locals, still exist.
  engine::Engine::Get().Reset();
  platform::HouseAdPanel::Presenter presenter;
  services::HouseAds network(engine::Engine::Get().mainThread(), presenter, true);
  auto& object = engine::Engine::Get().scenes().PersistentScene().AddRoot("CoreAdmob");
  auto& ads = object.AddComponent<CoreAdmob>();
  ads.network = &network;
  int failures = 0;
  // Attached before the first frame, so that no early failure is missed.
  ads.OnAdFailedToLoadEvent.push_back([&] { ++failures; });
  for (int i = 0; i < 4; ++i) engine::Engine::Get().Frame(1.0 / 60);
  // The rewarded video and the interstitial fail once each, and no further attempt follows within
  // these four frames.
  EXPECT_EQ(failures, 2);
  EXPECT_FALSE(ads.checkRewarded());
  engine::Engine::Get().Reset();
}

}  // namespace
