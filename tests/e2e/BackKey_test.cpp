// The back key over every dialog and pop-up the hub can show: it answers the one on top as its
// "no" or close control would, and nothing beneath it: the panels under it stay open and no
// exit question comes up, at once or after the dialog has gone.
#include <functional>
#include <string>

#include "HubFixture.h"
#include "online/HomeSceneStatistics.h"
#include "platform/HubFx.h"

namespace {

class BackOverDialog;

struct DialogCase {
  const char* name;
  std::function<void(BackOverDialog&)> open;  // opens the dialog, and the panel under it if any
  const char* text;                           // a text the dialog shows
  const char* panelBeneath;                   // a panel that stays open, or ""
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class BackOverDialog : public HubFixture, public ::testing::WithParamInterface<DialogCase> {
 public:
  using HubFixture::Do;
};

constexpr const char* kExitQuestion = "Are you sure you want to exit?";

// Whether an active text in any loaded scene contains `fragment`.
bool ShowsText(const std::string& fragment) {
  std::function<bool(const engine::GameObject&)> walk = [&](const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    if (auto* text = object.GetComponent<engine::Text>(); text && text->text.find(fragment) != std::string::npos)
      return true;
    for (const auto& child : object.children())
      if (walk(*child)) return true;
    return false;
  };
  for (auto* scene : engine::Engine::Get().scenes().LoadedScenes())
    for (const auto& root : scene->roots())
      if (walk(*root)) return true;
  return false;
}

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
        DialogCase{"DeleteAccountQuestion",
                   [](BackOverDialog& t) {
                     t.Do("tap HomeCanvas/Header/settings");
                     t.Do("tap SettingsPanel/Board/delete");
                   },
                   "Delete your account?", "SettingsPanel"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
