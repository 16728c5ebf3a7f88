// How the hub's panels are laid out, as a player sees them: every panel wears the same title
// ribbon on its board, and no control lies on another.
#include <cmath>
#include <string>

#include "HubFixture.h"
#include "engine/Animation.h"
#include "engine/Button.h"
#include "online/HomeSceneRank.h"

namespace {

class HubLayout : public HubFixture {
 public:
  static bool Apart(const Rect& a, const Rect& b) {
    return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
  }
  static bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
  }
  static Rect RectOf(const std::string& path) {
    auto* object = engine::GameObject::Find(path);
    if (object == nullptr) {
      ADD_FAILURE() << path << " is missing";
      return {};
    }
    return DrawnRect(*object);
  }
};

TEST_F(HubLayout, EveryPanelWearsTheSameTitleRibbon) {
  const struct {
    const char* button;
    const char* panel;
    const char* title;
  } cases[] = {
      {"rank", "leaderBoardPanel", "LEADERBOARD"}, {"stats", "StatisticsPanel", "STATISTICS"},
      {"feedback", "Feedbackpanel", "FEEDBACK"},   {"rewards", "RewardsPanel", "REWARDS"},
      {"dailytask", "DailyTask", "DAILY TASKS"},   {"settings", "SettingsPanel", "SETTINGS"},
  };
  OpenHub();
  for (const auto& row : cases) {
    SCOPED_TRACE(row.panel);
    Do(std::string("tap ") + row.button);
    Do("wait 0.5");
    const std::string board = std::string(row.panel) + "/Board";
    ASSERT_TRUE(Shown(board + "/Header"));
    EXPECT_EQ(TextAt(board + "/Title"), row.title);
    const Rect ribbon = RectOf(board + "/Header");
    EXPECT_FLOAT_EQ(ribbon.right - ribbon.left, 760);
    EXPECT_FLOAT_EQ(ribbon.bottom - ribbon.top, 110);
    EXPECT_TRUE(Inside(RectOf(board + "/Title"), ribbon));
    // The ribbon lies on the board's top edge, so no title text sits bare on the header's balance.
    EXPECT_FLOAT_EQ(ribbon.top, RectOf(board).top - 46);
    EXPECT_FALSE(Shown(std::string(row.panel) + "/Title")) << "a second title beside the ribbon";
    Do("key back");
    Do("wait 0.5");
  }
}

TEST_F(HubLayout, TheLeaderboardsMoreKeepsClearOfTheCloseControlAndTheRibbon) {
  OpenHub();
  Do("tap rank");
  Do("wait 0.5");
  const Rect more = RectOf("leaderBoardPanel/Board/more");
  EXPECT_TRUE(Apart(more, RectOf("leaderBoardPanel/Board/back")));
  EXPECT_TRUE(Apart(more, RectOf("leaderBoardPanel/Board/Header")));
}

// Offline the leaderboard has no row: it says so, and the player's own row shows the profile.
TEST_F(HubLayout, AnEmptyLeaderboardSaysSoAndShowsThePlayersOwnRow) {
  OpenHub();
  core::LocalPlayer::Get().name = "Me";
  Do("tap rank");
  Do("wait 1");
  EXPECT_TRUE(Shown("leaderBoardPanel/Board/Frame/EmptyLine"));
  EXPECT_EQ(TextAt("leaderBoardPanel/Board/Frame/EmptyLine"), "No one is on this week's board yet");
  const std::string own = "leaderBoardPanel/Board/Frame/OwnRowHolder/OwnRow/";
  EXPECT_EQ(TextAt(own + "Name"), "Me");
  EXPECT_EQ(TextAt(own + "Rank"), "--");
}

// The ranking's weekly list says so when the week has no row, and drops the line once rows come.
TEST_F(HubLayout, AnEmptyWeeklyRankingSaysSo) {
  OpenHub();
  Do("tap rank");
  Do("tap leaderBoardPanel/Board/more");
  Do("wait 0.5");
  const char* line = "RankPanel/Panel/Board/Weekly/WGLobalTab/EmptyLine";
  EXPECT_FALSE(Shown(line)) << "not before the server has answered";
  auto& rank = *engine::GameObject::Find("RankPanel")->GetComponent<online::HomeSceneRank>();
  rank.OnRankingReady(online::DashboardHeader{});
  EXPECT_TRUE(Shown(line));
  EXPECT_EQ(TextAt(line), "No one is on this week's board yet");
  online::DashboardHeader week;
  week.payload.push_back({});
  week.payload.back().username = "Ada";
  week.payload.back().balance = "900000";
  rank.OnRankingReady(week);
  EXPECT_FALSE(Shown(line));
}

// The ranking's tab strips show which tab is chosen; the others let the strip show through.
TEST_F(HubLayout, TheRankingsTabsShowWhichIsChosen) {
  OpenHub();
  Do("tap rank");
  Do("tap leaderBoardPanel/Board/more");
  Do("wait 0.5");
  auto chosen = [](const char* tab) { return SpriteAt(std::string("RankPanel/Panel/Board/") + tab) == "button/gold"; };
  EXPECT_TRUE(chosen("Tabs/WeeklyTab"));
  EXPECT_FALSE(chosen("Tabs/TournamentTab"));
  EXPECT_TRUE(chosen("Weekly/InnerTabs/GlobalTab"));
  EXPECT_FALSE(chosen("Weekly/InnerTabs/FriendsTab"));
  Do("tap TournamentTab");
  EXPECT_TRUE(chosen("Tabs/TournamentTab"));
  EXPECT_FALSE(chosen("Tabs/WeeklyTab"));
  Do("tap WeeklyTab");
  Do("tap FriendsTab");
  EXPECT_TRUE(chosen("Weekly/InnerTabs/FriendsTab"));
  EXPECT_FALSE(chosen("Weekly/InnerTabs/GlobalTab"));
}

// Where a player has no picture, a picture says so: no empty frame stands in for it.
TEST_F(HubLayout, NoPictureIsDrawnAsAPictureOfItsOwn) {
  core::LocalPlayer::Get().AvatarIndex = -1;
  OpenHub();
  Do("tap stats");
  Do("wait 0.5");
  EXPECT_EQ(SpriteAt("StatisticsPanel/Board/NoPicture"), "avatar/none");
  // The figure lies behind the player's picture, on the same spot.
  EXPECT_FLOAT_EQ(RectOf("StatisticsPanel/Board/NoPicture").left, RectOf("StatisticsPanel/Board/playerimage").left);
  EXPECT_FLOAT_EQ(RectOf("StatisticsPanel/Board/NoPicture").top, RectOf("StatisticsPanel/Board/playerimage").top);
  Do("tap edit");
  EXPECT_EQ(SpriteAt("EditBox/Board/ImageGridParent/Cell5/Picture"), "avatar/none");
  Do("key back");
  Do("key back");
  Do("tap rank");
  Do("tap leaderBoardPanel/Board/more");
  Do("tap TournamentTab");
  // The own row is filled, with no picture: the figure behind it shows.
  EXPECT_EQ(SpriteAt("RankPanel/Panel/Board/Tournament/Tournmentrank/Frame/NoPicture"), "avatar/none");
  EXPECT_FLOAT_EQ(RectOf("RankPanel/Panel/Board/Tournament/Tournmentrank/Frame/NoPicture").left,
                  RectOf("RankPanel/Panel/Board/Tournament/Tournmentrank/playerimg").left);
}

// The long captions stay inside their buttons: off the rounded ends and the top and bottom rims.
TEST_F(HubLayout, LongCaptionsKeepOffTheirButtonsFrames) {
  OpenHub();
  Do("tap settings");
  Do("tap login");
  Do("wait 0.5");
  const char* buttons[] = {"SettingsPanel/Board/delete", "Loginpop/Board/GoogleLogin", "RulesPanel/Board/Tabs/Tab1",
                           "RulesPanel/Board/Tabs/Tab3", "RulesPanel/Board/Tabs/Tab4"};
  for (const char* path : buttons) {
    SCOPED_TRACE(path);
    if (std::string(path).starts_with("Rules")) {
      Do("key back");
      Do("key back");
      Do("tap rules");
      Do("wait 0.5");
    }
    const Rect face = RectOf(path);
    const Rect caption = RectOf(std::string(path) + "/Label");
    const float height = face.bottom - face.top;
    EXPECT_GE(caption.left, face.left + height / 4);
    EXPECT_LE(caption.right, face.right - height / 4);
    EXPECT_GE(caption.top, face.top + height * 0.12f - 0.01f);
    EXPECT_LE(caption.bottom, face.bottom - height * 0.12f + 0.01f);
  }
}

// The wheel's prize labels read upright on both halves, at rest and wherever a spin leaves it.
TEST_F(HubLayout, TheWheelsLabelsReadUprightWhereverTheWheelStands) {
  OpenHub();
  Do("tap spinwheel");
  Do("wait 0.5");
  auto* wheel = engine::GameObject::Find("SpinwheelPanel/Wheel");
  ASSERT_NE(wheel, nullptr);
  for (float stand : {0.f, 30.f, 150.f, 200.f, 330.f}) {
    SCOPED_TRACE(stand);
    wheel->transform.rotationZ = stand;
    app::HeadlessDriver::RunFrames(1);
    for (int i = 0; i < 12; ++i) {
      const float turn =
          wheel->transform.rotationZ + wheel->FindChild("Label" + std::to_string(i))->transform.rotationZ;
      const float onScreen = std::remainder(turn, 360.f);  // -180..180, 0 reads left to right
      EXPECT_LE(std::abs(onScreen), 90.f + 0.01f) << "label " << i << " reads upside down";
    }
  }
}

// SPIN and PULL are lit only while they can act: once used they dim and SPIN stops pulsing.
TEST_F(HubLayout, SpinAndPullDimOnceUsed) {
  OpenHub();
  auto interactable = [](const char* path) {
    return engine::GameObject::Find(path)->GetComponent<engine::Button>()->interactable;
  };
  Do("tap spinwheel");
  Do("wait 0.5");
  const char* spin = "SpinwheelPanel/SpinWheelButtonEnable";
  ASSERT_TRUE(interactable(spin));
  Do(std::string("tap ") + spin);
  Do("wait 0.1");
  EXPECT_FALSE(interactable(spin));
  EXPECT_FALSE(engine::GameObject::Find(spin)->GetComponent<engine::Animation>()->IsPlaying());
  EXPECT_FLOAT_EQ(engine::GameObject::Find(spin)->transform.scale.x, 1);
  Do("wait 12");

  Do("tap bouns");
  Do("wait 0.5");
  const char* pull = "BounsPanel/Board/bouns";
  ASSERT_TRUE(interactable(pull));
  Do(std::string("tap ") + pull);
  Do("wait 0.1");
  EXPECT_FALSE(interactable(pull));
}

}  // namespace
