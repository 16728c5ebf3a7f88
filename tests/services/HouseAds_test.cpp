// House ads: loads and events arrive through the main-thread queue, forced failures, one show
// per load, and a rewarded video that pays only when its countdown has ended.
#include <gtest/gtest.h>

#include "engine/MainThreadQueue.h"
#include "services/HouseAds.h"
#include "services/PlatformDoubles.h"

namespace {

using services::AdEvent;
using services::AdFormat;
using services::HouseAdOutcome;

// Drives the ad service by hand: a load takes effect only when the test drains the queue, and the
// recording presenter keeps each shown ad with its report callback, so the test plays the viewer.
// The listener appends each event to a list, and the defaulted comparison lets a test check that
// list for content and order at once. Drains therefore have to stand between a load and its show,
// and again before the events are compared.
struct Seen {
  AdFormat format;
  AdEvent event;
  bool operator==(const Seen&) const = default;
};

class HouseAdsTest : public ::testing::Test {
 protected:
  explicit HouseAdsTest(bool failLoads = false) : ads(queue, presenter, failLoads) {
    // The listener is in place before initialisation, and the drain delivers the ready callback,
    // so each test body starts with an initialised service and an empty queue.
    ads.SetListener([this](AdFormat f, AdEvent e) { seen.push_back({f, e}); });
    ads.Initialise({}, [this] { ready = true; });
    queue.Drain();
  }
  // Declared before the ads, which are built from the queue and the presenter and are destroyed
  // ahead of them.
  engine::MainThreadQueue queue;
  services::RecordingAdPresenter presenter;
  services::HouseAds ads;
  std::vector<Seen> seen;
  bool ready = false;
};

TEST_F(HouseAdsTest, EventsWaitForTheMainThreadQueue) {
  EXPECT_TRUE(ready);
  ads.Load(AdFormat::Interstitial);
  EXPECT_FALSE(ads.IsLoaded(AdFormat::Interstitial));
  EXPECT_TRUE(seen.empty());
  queue.Drain();
  EXPECT_TRUE(ads.IsLoaded(AdFormat::Interstitial));
  EXPECT_FALSE(ads.IsLoaded(AdFormat::RewardedVideo));
  EXPECT_EQ(seen, (std::vector<Seen>{{AdFormat::Interstitial, AdEvent::Loaded}}));
}

TEST_F(HouseAdsTest, AnAdIsShownOnceAndShowingNothingDoesNothing) {
  ads.Show(AdFormat::Interstitial);
  EXPECT_TRUE(presenter.presented.empty());
  ads.Load(AdFormat::Interstitial);
  queue.Drain();
  ads.Show(AdFormat::Interstitial);
  // The first show used up the load, so this one presents nothing and the count stays at one.
  ads.Show(AdFormat::Interstitial);
  ASSERT_EQ(presenter.presented.size(), 1u);
  EXPECT_TRUE(presenter.presented[0].pauseWhileCovered);
  EXPECT_FALSE(ads.IsLoaded(AdFormat::Interstitial));
  presenter.reports[0](HouseAdOutcome::Earned);  // an interstitial never pays
  presenter.reports[0](HouseAdOutcome::Closed);
  queue.Drain();
  EXPECT_EQ(seen, (std::vector<Seen>{{AdFormat::Interstitial, AdEvent::Loaded},
                                     {AdFormat::Interstitial, AdEvent::Opening},
                                     {AdFormat::Interstitial, AdEvent::Closed}}));
}

TEST_F(HouseAdsTest, RewardedVideoReportsEarnedOnceThenClosedAndNothingWhenClosedEarly) {
  // Both rounds share one service, so the second also proves that a finished video can be loaded
  // and shown again.
  for (bool watched : {true, false}) {
    seen.clear();
    ads.Load(AdFormat::RewardedVideo);
    queue.Drain();
    ads.Show(AdFormat::RewardedVideo);
    // Earlier rounds leave their callbacks in the list; the last one belongs to the ad just shown.
    auto report = presenter.reports.back();
    if (watched) {
      report(HouseAdOutcome::Earned);
      // A repeated report must not pay twice: the expected list holds a single reward.
      report(HouseAdOutcome::Earned);
    }
    report(HouseAdOutcome::Closed);
    queue.Drain();
    std::vector<Seen> expected{{AdFormat::RewardedVideo, AdEvent::Loaded}, {AdFormat::RewardedVideo, AdEvent::Opening}};
    if (watched) expected.push_back({AdFormat::RewardedVideo, AdEvent::EarnedReward});
    expected.push_back({AdFormat::RewardedVideo, AdEvent::Closed});
    EXPECT_EQ(seen, expected) << (watched ? "watched to the end" : "closed early");
  }
}

TEST_F(HouseAdsTest, AdsRotateThroughTheGamesOwnTablesAndMachines) {
  std::vector<std::string> titles;
  // One show more than the catalogue has entries, so the rotation wraps and the last title equals
  // the first.
  for (size_t i = 0; i < services::HouseAdCatalogue().size() + 1; ++i) {
    ads.Load(AdFormat::Interstitial);
    queue.Drain();
    ads.Show(AdFormat::Interstitial);
  }
  for (const auto& shown : presenter.presented) titles.push_back(shown.title);
  EXPECT_EQ(titles.front(), "Jacks or Better");
  EXPECT_EQ(titles.back(), titles.front());
  EXPECT_NE(std::find(titles.begin(), titles.end(), "Crazy 4 Poker"), titles.end());
}

TEST_F(HouseAdsTest, ANewerLoadReplacesOneStillInTheQueue) {
  ads.Load(AdFormat::RewardedVideo);
  // Both loads are queued before the drain, yet just one Loaded event may come out.
  ads.Load(AdFormat::RewardedVideo);
  queue.Drain();
  EXPECT_EQ(seen, (std::vector<Seen>{{AdFormat::RewardedVideo, AdEvent::Loaded}}));
}

TEST(HouseAds, ForcedFailuresAndLoadsBeforeInitialisationReportFailedToLoad) {
  for (bool failLoads : {true, false}) {
    engine::MainThreadQueue queue;
    services::RecordingAdPresenter presenter;
    services::HouseAds ads(queue, presenter, failLoads);
    std::vector<AdEvent> events;
    ads.SetListener([&](AdFormat, AdEvent e) { events.push_back(e); });
    // With forced failures the service is initialised, so the switch alone causes the failure. In
    // the other round initialisation is left out, and that alone causes it.
    if (failLoads) {
      ads.Initialise({}, {});
      queue.Drain();
    }
    ads.Load(AdFormat::RewardedVideo);
    queue.Drain();
    EXPECT_EQ(events, std::vector<AdEvent>{AdEvent::FailedToLoad}) << "failLoads " << failLoads;
    EXPECT_FALSE(ads.IsLoaded(AdFormat::RewardedVideo));
  }
}

// The inner scope destroys the service while its calls still wait in the queue. Draining
// afterwards must not reach the listener, so the count stays at zero.
TEST(HouseAds, QueuedCallsOutlivingTheNetworkDoNothing) {
  engine::MainThreadQueue queue;
  services::RecordingAdPresenter presenter;
  int events = 0;
  {
    services::HouseAds ads(queue, presenter, false);
    ads.SetListener([&](AdFormat, AdEvent) { ++events; });
    ads.Initialise({}, {});
    ads.Load(AdFormat::Interstitial);
  }
  queue.Drain();
  EXPECT_EQ(events, 0);
}

}  // namespace
