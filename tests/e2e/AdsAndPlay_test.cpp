// Ads as a player meets them, with the desktop ads the game installs: an interstitial never
// covers a round in progress, and a rewarded video closed early says what it costs and lets
// the player go on watching.
#include <memory>
#include <string>

#include "HubFixture.h"
#include "VideoPokerFlow.h"
#include "core/GameVar.h"
#include "engine/Button.h"
#include "platform/PlatformLinks.h"
#include "platform/PlatformServices.h"

namespace {

using core::LocalPlayer;

// Runs frames until `done` holds, at most `seconds`; answers whether it did.
bool RunUntil(const std::function<bool()>& done, double seconds) {
  for (int frame = 0; frame < seconds * 60; ++frame) {
    if (done()) return true;
    app::HeadlessDriver::RunFrames(1);
  }
  return done();
}

bool DealReady() {
  auto* deal = engine::GameObject::Find("Controls/Deal");
  auto* button = deal ? deal->GetComponent<engine::Button>() : nullptr;
  return deal && deal->activeInHierarchy() && button && button->interactable;
}

class InterstitialAtTheMachine : public VideoPokerFlow {
 protected:
  void SetUp() override {
    VideoPokerFlow::SetUp();
    platform::PlatformServicesConfig config;
    config.dataDir = dir_.path();
    config.desktopNotifications = false;
    platform::PlatformLinks links = platform::PlatformLinks::Offline();
    ads_ = platform::InstallPlatformServices(config, links);
    platform::PlatformLinks::Install(std::move(links));
  }
  void TearDown() override {
    ads_.reset();
    platform::PlatformLinks::Reset();
    core::GameVar::canShowAd = false;
    VideoPokerFlow::TearDown();
  }
  // Deals (the deal's animation played out), draws without holds, and waits for the round's end.
  void DealAndDraw() {
    Do("tap Deal");
    ASSERT_TRUE(RunUntil([] { return Shown("Controls/Draw"); }, 6));
    Do("wait 0.5");
    Do("tap Draw");
    ASSERT_TRUE(RunUntil(DealReady, 6)) << "the round ends";
  }

 private:
  TempDir dir_;
  std::unique_ptr<platform::PlatformServices> ads_;
};

TEST_F(InterstitialAtTheMachine, ADealBeforeTheAdSkipsThatShowingAndTheNextRoundsEndShowsIt) {
  OpenMachine("JacksOrBetter", "1000");
  Do("wait 1");  // the ads have loaded
  core::GameVar::canShowAd = true;
  DealAndDraw();
  Do("wait 0.5");
  Do("tap Deal");  // within the 1.5 s before the ad
  for (int check = 0; check < 30; ++check) {
    Do("wait 0.1");
    ASSERT_FALSE(Shown("HouseAd")) << "no ad over the deal in progress";
  }
  ASSERT_TRUE(RunUntil([] { return Shown("Controls/Draw"); }, 6));
  Do("tap Draw");
  ASSERT_TRUE(RunUntil(DealReady, 6));
  EXPECT_TRUE(RunUntil([] { return Shown("HouseAd"); }, 3)) << "the ad comes after a round that is over";
}

class RewardedVideoClosedEarly : public HubFixture {
 protected:
  void WatchFor(double seconds) {
    InstallAds();
    OpenHub();
    Do("tap HomeCanvas/ButtonRow/watchvideo");
    Do("tap YES Button");
    ASSERT_TRUE(RunUntil([] { return Shown("HouseAd"); }, 2)) << "a video is offered";
    Do("wait " + std::to_string(seconds));
  }
  static constexpr const char* kNeedsTheWholeVideo = "HouseAd/EarlyClose/Message";
};

TEST_F(RewardedVideoClosedEarly, SaysTheRewardNeedsTheWholeVideoAndGoingOnPays) {
  const std::int64_t before = LocalPlayer::Get().balance;
  WatchFor(5);
  Do("tap HouseAd/Close");
  Do("wait 6");
  ASSERT_TRUE(Shown("HouseAd")) << "the video stays while the player decides";
  ASSERT_TRUE(Shown(kNeedsTheWholeVideo));
  EXPECT_EQ(TextAt(kNeedsTheWholeVideo), "The reward of $5K needs the whole video. Keep watching?");
  EXPECT_EQ(LocalPlayer::Get().balance, before);
  Do("tap HouseAd/EarlyClose/KeepWatching");
  EXPECT_FALSE(Shown(kNeedsTheWholeVideo));
  Do("wait 5");
  EXPECT_EQ(LocalPlayer::Get().balance, before) << "the time spent deciding does not count";
  ASSERT_TRUE(RunUntil([&] { return LocalPlayer::Get().balance == before + 5000; }, 10)) << "watched whole, it pays";
  EXPECT_EQ(engine::PlayerPrefs::GetString("_balance"), std::to_string(before + 5000));
}

TEST_F(RewardedVideoClosedEarly, ClosingAnywayPaysNothing) {
  const std::int64_t before = LocalPlayer::Get().balance;
  WatchFor(5);
  Do("tap HouseAd/Close");
  Do("tap HouseAd/EarlyClose/CloseAnyway");
  Do("wait 0.2");
  EXPECT_FALSE(Shown("HouseAd"));
  Do("wait 20");
  EXPECT_EQ(LocalPlayer::Get().balance, before);
}

}  // namespace
