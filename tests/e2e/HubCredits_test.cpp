// Credits on the hub as a player sees them: every balance on screen follows each kind of
// credit at once, with coins flying to the header, and rewarded videos keep coming.
#include <functional>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/CommonExtensions.h"
#include "engine/Time.h"
#include "home/HubBalance.h"

namespace {

using core::LocalPlayer;

class HubCredits : public HubFixture {
 protected:
  static std::string Dollars(std::int64_t amount) { return "$" + core::CommonExtensions::ToMBT(amount); }
  static std::size_t CoinsInFlight() {
    auto* balance = engine::GameObject::Find("HomeCanvas")->GetComponent<home::HubBalance>();
    return balance ? balance->CoinsInFlight() : 0;
  }
};

TEST_F(HubCredits, TwoRewardedVideosInARowPayOneRewardEach) {
  InstallAds();
  OpenHub();
  const std::int64_t start = LocalPlayer::Get().balance;
  for (int video = 1; video <= 2; ++video) {
    SCOPED_TRACE(video);
    Do("tap HomeCanvas/ButtonRow/watchvideo");
    Do("tap YES Button");
    ASSERT_TRUE(RunUntil([] { return Shown("HouseAd"); }, 2)) << "a video is offered";
    ASSERT_TRUE(RunUntil([&] { return LocalPlayer::Get().balance == start + 5000 * video; }, 20));
    Do("wait 0.1");
    EXPECT_EQ(TextAt("HomeCanvas/Header/PlayerBalance"), Dollars(start + 5000 * video));
    Do("tap HouseAd/Close");
    Do("wait 1");
    EXPECT_FALSE(OnScreen("Sorry Video Not available."));
  }
  EXPECT_EQ(engine::PlayerPrefs::GetString("_balance"), std::to_string(start + 10000));
}

// A video that failed to load is asked for again when the player next wants one, so one
// failed load does not leave the run without videos.
TEST_F(HubCredits, AnUnavailableVideoAsksForTheNextOne) {
  int requests = 0;
  platform::PlatformLinks links = platform::PlatformLinks::Offline();
  links.checkRewarded = [] { return false; };
  links.ShowRewardedVideo = [&requests] { ++requests; };
  platform::PlatformLinks::Install(std::move(links));
  OpenHub();
  Do("tap HomeCanvas/ButtonRow/watchvideo");
  Do("tap YES Button");
  ASSERT_TRUE(RunUntil([] { return OnScreen("Sorry Video Not available."); }, 2));
  EXPECT_EQ(requests, 1);
}

class EveryCredit;

struct CreditCase {
  const char* name;
  const char* panel;  // the balance text of the panel open while the credit lands, or ""
  std::function<void(EveryCredit&)> credit;
};

void PrintTo(const CreditCase& c, std::ostream* os) { *os << c.name; }

class EveryCredit : public HubCredits, public ::testing::WithParamInterface<CreditCase> {
 public:
  using HubCredits::Do;
  using HubFixture::Hub;
};

TEST_P(EveryCredit, RefreshesEveryBalanceOnScreenAtOnce) {
  const CreditCase& c = GetParam();
  OpenHub();
  const std::int64_t before = LocalPlayer::Get().balance;
  c.credit(*this);
  ASSERT_TRUE(RunUntil([&] { return LocalPlayer::Get().balance > before; }, 15)) << "the credit lands";
  Do("wait 0.05");
  EXPECT_EQ(TextAt("HomeCanvas/Header/PlayerBalance"), Dollars(LocalPlayer::Get().balance));
  if (*c.panel) {
    EXPECT_EQ(TextAt(c.panel), Dollars(LocalPlayer::Get().balance));
  }
  EXPECT_GT(CoinsInFlight(), 0u) << "coins fly to the balance";
  Do("wait 2");
  EXPECT_EQ(CoinsInFlight(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    HubCredits, EveryCredit,
    ::testing::Values(
        CreditCase{"Task", "RewardsPanel/Board/Balance",
                   [](EveryCredit& t) {
                     core::GameRewards::RewardsTaskVariable.FirstFlush = true;
                     t.Do("tap HomeCanvas/ButtonRow/rewards");
                     t.Do("tap RewardBar4/collectbtn");
                   }},
        CreditCase{"Bonus", "BounsPanel/Board/BalanceText",
                   [](EveryCredit& t) {
                     t.Do("tap HomeCanvas/ButtonRow/bouns");
                     t.Do("tap BounsPanel/Board/bouns");
                   }},
        CreditCase{"MysteryGift", "",
                   [](EveryCredit& t) {
                     LocalPlayer::Get().MystryTime = engine::Time::Now() - std::chrono::hours(14);
                     t.Hub().CheckAndSetMysteryGift();
                     t.Do("tap HomeCanvas/ButtonRow/mystrygift");
                   }},
        CreditCase{"Wheel", "",
                   [](EveryCredit& t) {
                     t.Do("tap HomeCanvas/ButtonRow/spinwheel");
                     t.Do("tap SpinWheelButtonEnable");
                   }},
        // Gifts, the sign-in reward and the table's level-up bonus are credited by code outside
        // the hub, straight into the profile, while a panel may be open.
        CreditCase{"FromOutsideUnderTheTaskPanel", "RewardsPanel/Board/Balance",
                   [](EveryCredit& t) {
                     t.Do("tap HomeCanvas/ButtonRow/rewards");
                     LocalPlayer::Get().balance += 2500;
                   }},
        CreditCase{"FromOutsideUnderTheBonusPanel", "BounsPanel/Board/BalanceText",
                   [](EveryCredit& t) {
                     t.Do("tap HomeCanvas/ButtonRow/bouns");
                     LocalPlayer::Get().balance += 2500;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
