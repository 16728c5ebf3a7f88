// The back key over every dialog and pop-up the hub can show: it answers the one on top as its
// "no" or close control would, and nothing beneath it: the panels under it stay open and no
// exit question comes up, at once or after the dialog has gone.
#include <functional>
#include <string>

#include "HubFixture.h"
#include "home/SessionReview.h"
#include "online/HomeSceneStatistics.h"
#include "platform/GeneralFX.h"
#include "platform/HubFx.h"

namespace {

class BackOverDialog;

struct DialogCase {
  const char* name;
  std::function<void(BackOverDialog&)> open;  // opens the dialog, and the panel under it if any
  const char* text;                           // a text the dialog shows
  const char* panelBeneath;                   // a panel that stays open, or ""
};

void PrintTo(const DialogCase& c, std::ostream* os) {
  *os << c.name;
}

class BackOverDialog : public HubFixture, public ::testing::WithParamInterface<DialogCase> {
 public:
  using HubFixture::Do;
};

constexpr const char* kExitQuestion = "Are you sure you want to exit?";

TEST_P(BackOverDialog, AnswersTheDialogOnTopAndNothingBeneath) {
  const DialogCase& c = GetParam();
  OpenHub();
  c.open(*this);
  Do("wait 0.2");
  ASSERT_TRUE(ShowsText(c.text)) << "the dialog is open";

  Do("key back");
  Do("wait 0.2");
  EXPECT_FALSE(ShowsText(c.text)) << "back closed the dialog";
  EXPECT_FALSE(OnScreen(kExitQuestion)) << "and asked nothing else";
  if (*c.panelBeneath) {
    EXPECT_TRUE(Shown(c.panelBeneath)) << "the panel under the dialog stays open";
  }
  Do("wait 11");  // longer than any dialog lives: nothing was waiting behind it
  EXPECT_FALSE(OnScreen(kExitQuestion));
  if (*c.panelBeneath) {
    EXPECT_TRUE(Shown(c.panelBeneath));
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryDialog, BackOverDialog,
    ::testing::Values(
        DialogCase{"ExitQuestion", [](BackOverDialog& t) { t.Do("key back"); }, kExitQuestion, ""},
        DialogCase{"WatchVideoQuestion", [](BackOverDialog& t) { t.Do("tap HomeCanvas/ButtonRow/watchvideo"); },
                   "Would you like to watch video and get 5K Chips ?", ""},
        DialogCase{"SignInFromGifts", [](BackOverDialog& t) { t.Do("tap HomeCanvas/ButtonRow/gift"); },
                   "To use this feature you need to login with Facebook, would you like to login now?", ""},
        DialogCase{"SignInFromTheRankingsFriends",
                   [](BackOverDialog& t) {
                     t.Do("tap HomeCanvas/ButtonRow/rank");
                     t.Do("tap leaderBoardPanel/Board/more");
                     t.Do("tap RankPanel/Panel/Board/Weekly/InnerTabs/FriendsTab");
                   },
                   "To use this feature you need to login with Facebook, would you like to login now?",
                   "RankPanel/Panel"},
        DialogCase{"SignInFromThePictureChoice",
                   [](BackOverDialog& t) {
                     t.Do("tap HomeCanvas/ButtonRow/stats");
                     t.Do("tap StatisticsPanel/Board/edit");
                     online::HomeSceneStatistics::instance->onAvatarClick(6);
                   },
                   "To use this feature you need to login with GOOGLE", "StatisticsPanel/EditBox"},
        DialogCase{"ResetStatistics",
                   [](BackOverDialog& t) {
                     t.Do("tap HomeCanvas/ButtonRow/stats");
                     t.Do("tap StatisticsPanel/Board/reset");
                   },
                   "Are you sure you want to RESET STATS?", "StatisticsPanel"},
        DialogCase{"RatingPrompt", [](BackOverDialog&) { platform::HubFx::RatingPopUp(); },
                   "Enjoying the game? Rate us", ""},
        DialogCase{"LevelUpPopUp", [](BackOverDialog&) { platform::GeneralFX::instance->ShowLvlUpPop(nullptr, "25K"); },
                   "$25K CHIPS", ""},
        DialogCase{"SignInChoices",
                   [](BackOverDialog& t) {
                     t.Do("tap HomeCanvas/Header/settings");
                     t.Do("tap SettingsPanel/Board/login");
                   },
                   "Sign in to keep your chips safe on every device.", "SettingsPanel"},
        DialogCase{"SessionReview",
                   [](BackOverDialog&) {
                     home::ReviewEntry entry;
                     entry.round.staked = 100;
                     auto* holder = engine::GameObject::Find("SessionReview");
                     holder->GetComponent<home::SessionReview>()->Display("Your session", {entry});
                   },
                   "Your session", ""},
        DialogCase{"DeleteAccountQuestion",
                   [](BackOverDialog& t) {
                     t.Do("tap HomeCanvas/Header/settings");
                     t.Do("tap SettingsPanel/Board/delete");
                   },
                   "Delete your account?", "SettingsPanel"}),
    [](const auto& info) { return std::string(info.param.name); });

// A rewarded video on the hub takes the back key as its close control: it asks whether to go
// on watching, and back again answers that question by watching on.
TEST_F(HubFixture, BackOverARewardedVideoAsksAndBackAgainWatchesOn) {
  InstallAds();
  OpenHub();
  Do("tap HomeCanvas/ButtonRow/watchvideo");
  Do("tap YES Button");
  ASSERT_TRUE(RunUntil([] { return Shown("HouseAd"); }, 2));
  Do("key back");
  Do("wait 0.2");
  EXPECT_TRUE(Shown("HouseAd/EarlyClose"));
  EXPECT_FALSE(OnScreen(kExitQuestion));
  Do("key back");
  Do("wait 0.2");
  EXPECT_TRUE(Shown("HouseAd"));
  EXPECT_FALSE(Shown("HouseAd/EarlyClose"));
  EXPECT_FALSE(OnScreen(kExitQuestion));
  const std::int64_t before = core::LocalPlayer::Get().balance;
  ASSERT_TRUE(RunUntil([&] { return core::LocalPlayer::Get().balance == before + 5000; }, 20)) << "it pays in full";
}

// At the table the back key answers the dialog on top too, here the one-button notice.
TEST_F(HubFixture, BackAtTheTableAnswersItsNoticeAndStaysAtTheTable) {
  core::LocalPlayer::Get().level = 5;
  core::GameVar::joinedRoomIndex = 3;
  core::GameVar::canShowAd = false;
  engine::Engine::Get().scenes().LoadScene("VP_GameScene");
  app::HeadlessDriver::RunFrames(2);
  Do("wait 1");
  Do("tap Deal");  // no bet yet
  Do("wait 0.2");
  ASSERT_TRUE(OnScreen("Place bet first"));
  Do("key back");
  Do("wait 0.2");
  EXPECT_FALSE(OnScreen("Place bet first"));
  EXPECT_FALSE(ShowsText("Are you sure"));
  EXPECT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "VP_GameScene");
}

// On the game choice the back key answers its question or closes the table list before it asks
// to go back; it never leaves the screen unasked.
TEST_F(HubFixture, BackOnTheGameChoiceAnswersTheTopmostThingFirst) {
  engine::Engine::Get().scenes().LoadScene("VP_GameModeScene");
  app::HeadlessDriver::RunFrames(2);
  Do("tap JacksOrBetter");
  ASSERT_TRUE(Shown("Table Panel"));
  Do("key back");
  Do("wait 0.2");
  EXPECT_FALSE(Shown("Table Panel")) << "back closes the table list";
  EXPECT_FALSE(OnScreen("Go to Main Menu?"));
  Do("key back");
  Do("wait 0.2");
  ASSERT_TRUE(OnScreen("Go to Main Menu?")) << "on the bare screen back asks";
  Do("key back");
  Do("wait 1");
  EXPECT_FALSE(OnScreen("Go to Main Menu?")) << "and back again answers no";
  EXPECT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "VP_GameModeScene");
}

}  // namespace
