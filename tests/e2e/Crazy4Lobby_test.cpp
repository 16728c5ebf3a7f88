// The table lobby in a hub-like scene: tables locked and opened by the player's level,
// joining a table, and the table statistics panel with its reset.
#include <functional>

#include "GameFixture.h"
#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "crazy4/BlinkObject.h"
#include "crazy4/CanvasScaleMode.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "scenes/SharedUi.h"
#include "scenes/TableLobbyLayout.h"

namespace {

using core::LocalPlayer;

// Drives the lobby in a small host scene that holds only a canvas, the shared UI and the lobby
// itself. A lobby test starts with Open, which puts the player's level in place before the scene
// is built, then acts through driver commands. Results are read from texts and sprites by path and
// from the shared LocalPlayer, GameVar and GameRewards state.
class Crazy4Lobby : public GameFixture {
 protected:
  void Open(std::int64_t level) {
    LocalPlayer::ResetToUnloaded();
    LocalPlayer::Get().LoadLocalPlayer();
    // Set after the load, so the level asked for stands over whatever the profile held.
    LocalPlayer::Get().level = level;
    core::GameRewards::Rewardprevious.Roomindex.clear();
    auto& scenes = engine::Engine::Get().scenes();
    // A test may call Open several times, as the loop over levels does, so the host is registered
    // only once.
    if (!scenes.IsRegistered("LobbyHost")) scenes.Register("LobbyHost", [](engine::Scene& scene) {
      auto& canvas = scene.AddRoot("Canvas");
      canvas.tag = "Canvas";
      canvas.transform.size = {1920, 1080};
      scenes::AddSharedUi(scene);
      scenes::BuildTableLobby(canvas);
    });
    scenes.LoadScene("LobbyHost");
    driver.RunFrames(2);
    scenes::ShowTableLobby();
    driver.RunFrames(1);
  }
};

TEST_F(Crazy4Lobby, LevelElevenKeepsTableFiveLocked) {
  // One level short of table 5's threshold of 12. Tables count from 0, so Table0 to Table4 are
  // open and the unlocked count is 5.
  Open(11);
  EXPECT_EQ(TextAt("Table5/LockText"), "UNLOCK AT LEVEL 12");
  EXPECT_EQ(SpriteAt("Table5"), "table/5/locked");
  EXPECT_EQ(SpriteAt("Table5/PlayButton"), "mark/lock");
  EXPECT_EQ(TextAt("Table4/LockText"), "");
  EXPECT_EQ(SpriteAt("Table4"), "table/4/open");
  EXPECT_EQ(LocalPlayer::Get().TableSPUnlockNO, 5);
  Do("tap Table5/PlayButton");
  EXPECT_TRUE(OnScreen("This table unlocks at level 12"));
  Do("wait 2.5");
  EXPECT_FALSE(OnScreen("This table unlocks at level 12"));
  EXPECT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "LobbyHost");
  // A refused tap must not record the table as joined.
  EXPECT_TRUE(core::GameRewards::Rewardprevious.Roomindex.empty());
}

TEST_F(Crazy4Lobby, EachTableNameIsPaintedOnceByItsPicture) {
  Open(3000);
  // Names count from 1 and the index from 0, so i = 0 looks for "TABLE 1". OnScreen compares whole
  // texts.
  for (int i = 0; i < 38; ++i) EXPECT_FALSE(OnScreen("TABLE " + std::to_string(i + 1))) << "a label repeats table " << i;
  EXPECT_EQ(TextAt("Table0/Stakes"), "$10 - MAX $1K");
}

TEST_F(Crazy4Lobby, LevelTwelveOpensTableFive) {
  Open(12);
  EXPECT_EQ(TextAt("Table5/LockText"), "");
  Do("tap Table5/PlayButton");
  driver.RunFrames(1);
  EXPECT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "VP_GameScene");
  EXPECT_EQ(core::GameVar::joinedRoomIndex, 5);
  // Open emptied this record, so the 5 can only come from this tap.
  EXPECT_TRUE(core::GameRewards::Rewardprevious.Roomindex.contains(5));
  EXPECT_EQ(TextAt("chipLow/Label"), "1K");
}

// The table's picture answers a tap as its play mark does: it opens the table, or says when it opens.
TEST_F(Crazy4Lobby, TappingATablesPictureOpensItAsThePlayMarkDoes) {
  Open(11);
  // `tap` finds its object by path, so this hit test at the drawn centre is what shows that
  // nothing on top swallows the player's tap.
  EXPECT_EQ(TapTargetOver("Table5"), engine::GameObject::Find("Table5"));
  Do("tap Table5");
  EXPECT_TRUE(OnScreen("This table unlocks at level 12"));
  EXPECT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "LobbyHost");
  Do("tap Table4");
  driver.RunFrames(1);
  EXPECT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "VP_GameScene");
  EXPECT_EQ(core::GameVar::joinedRoomIndex, 4);
}

TEST_F(Crazy4Lobby, OpenTablesCountIntoTheProfile) {
  // Only the first element spells out its pair type; the list's type is deduced from it.
  for (auto [level, open] : {std::pair<std::int64_t, std::int64_t>{0, 1}, {2, 2}, {50, 11}, {3000, 38}}) {
    Open(level);
    EXPECT_EQ(LocalPlayer::Get().TableSPUnlockNO, open) << "level " << level;
  }
}

TEST_F(Crazy4Lobby, StatisticsResetAsksFirst) {
  Open(1);
  // Set after Open, which reloads the player, and before the panel is shown. Wins of 3 and 30
  // differ so that the panel's figure tells the local counter from the lifetime one.
  LocalPlayer::Get().GamePlayedOfflineLocal = 7;
  LocalPlayer::Get().WinsCountLocal = 3;
  LocalPlayer::Get().WinsCount = 30;
  scenes::ShowTableStats();
  driver.RunFrames(1);
  EXPECT_EQ(TextAt("HandsPlayed"), "7");
  EXPECT_EQ(TextAt("Playerwins"), "3");
  Do("tap ResetButton");
  ASSERT_TRUE(OnScreen("Are you sure you want to RESET STATS?"));
  Do("tap NO Button");
  EXPECT_EQ(LocalPlayer::Get().GamePlayedOfflineLocal, 7);
  Do("tap ResetButton");
  Do("tap YES Button");
  EXPECT_EQ(LocalPlayer::Get().GamePlayedOfflineLocal, 0);
  EXPECT_EQ(LocalPlayer::Get().WinsCountLocal, 0);
  EXPECT_EQ(LocalPlayer::Get().WinsCount, 30) << "lifetime counters stay";
  EXPECT_EQ(TextAt("HandsPlayed"), "0");
  // Reloading replaces the values in memory, so the zero comes from the stored profile.
  LocalPlayer::Get().LoadLocalPlayer();
  EXPECT_EQ(LocalPlayer::Get().GamePlayedOfflineLocal, 0) << "the reset is saved";
}

TEST_F(Crazy4Lobby, BlinkingFlipsAfterTheFirstDelayThenAtTheRepeatRate) {
  Open(1);
  auto& blinking = engine::Engine::Get().scenes().ActiveScene()->AddRoot("Blinking");
  auto& blink = blinking.AddComponent<crazy4::Blinkeobject>();
  driver.RunFrames(1);
  // The checks fall at about 0.9, 1.1, 1.6 and 2.1 seconds: the first flip lands between the first
  // two, and each later half second brings another. The flip back on also shows that the timer
  // runs while its object is inactive.
  Do("wait 0.9");
  EXPECT_TRUE(blinking.activeSelf());
  Do("wait 0.2");
  EXPECT_FALSE(blinking.activeSelf());
  Do("wait 0.5");
  EXPECT_TRUE(blinking.activeSelf());
  Do("wait 0.5");
  EXPECT_FALSE(blinking.activeSelf());
  blink.cancleinvoke();
  Do("wait 2");
  EXPECT_FALSE(blinking.activeSelf());
}

TEST(CanvasScaleMode, FollowsTheWidthUpToTwiceAsWideAsTall) {
  EXPECT_EQ(crazy4::CanvasScaleMode::MatchFor({1920, 1080}), 0.f);
  // 2400 / 1080 is about 2.22, past twice as wide, so the match turns to 1; 2159 is one pixel
  // short of 2160 and stays at 0.
  EXPECT_EQ(crazy4::CanvasScaleMode::MatchFor({2400, 1080}), 1.f);
  EXPECT_EQ(crazy4::CanvasScaleMode::MatchFor({2159, 1080}), 0.f);
}

}  // namespace
