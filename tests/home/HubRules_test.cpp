// The hub's countdown text, the stored level and the level rating prompt.
#include <gtest/gtest.h>

#include <chrono>

#include "EngineFixture.h"
#include "core/LocalPlayer.h"
#include "engine/PlayerPrefs.h"
#include "home/HomeSceneUIHandler.h"
#include "home/PrizeTables.h"

namespace {

using home::HomeSceneUIHandler;
using namespace std::chrono;

TEST(Countdown, HoursMinutesSecondsOrASpace) {
  const engine::WallTime now = sys_days{2026y / 12 / 23} + 17h;
  struct Case {
    engine::WallTime due;
    const char* text;
  };
  // Part seconds are cut off, not rounded: 2 h less 1.999999 s leaves 7198.000001 s, shown as
  // 01:59:58. Hours go on past 24 instead of turning into days, and a due time in the past gives a
  // single space.
  const Case cases[] = {{now + 1h + 5min + 9s, "01:05:09"},
                        {now + 2h - 1s, "01:59:59"},
                        {now + 2h - 1s - 999999us, "01:59:58"},
                        {now + 2h - 1s + 300ns, "01:59:59"},  // clock noise below a millisecond
                        {now + 30h, "30:00:00"},
                        {now - 1s, " "}};
  for (const Case& c : cases) EXPECT_EQ(HomeSceneUIHandler::CountdownText(c.due, now), c.text);
}

class StoreTest : public EngineTest {
 protected:
  void SetUp() override {
    // This override hides the base version from the test runner, so the base set-up has to be
    // called by hand, and first.
    EngineTest::SetUp();
    engine::PlayerPrefs::OpenInMemory();
    core::LocalPlayer::ResetToUnloaded();
  }
  void TearDown() override {
    core::LocalPlayer::ResetToUnloaded();
    EngineTest::TearDown();
  }
};

TEST_F(StoreTest, StoredLevelReadsTheSavedText) {
  // Level 1 is the answer both when nothing is stored and when the stored text is not a number.
  EXPECT_EQ(home::PrizeTables::StoredLevel(), 1);
  engine::PlayerPrefs::SetString("_level", "15");
  EXPECT_EQ(home::PrizeTables::StoredLevel(), 15);
  engine::PlayerPrefs::SetString("_level", "lots");
  EXPECT_EQ(home::PrizeTables::StoredLevel(), 1);
}

// Each row: levels reached in turn, and the levels at which the prompt shows.
TEST_F(StoreTest, LevelRatingPromptsAtTenThenEachNewMultipleOfFive) {
  struct Case {
    std::vector<int> levels;
    std::vector<int> prompted;
    // The text left under Ratinglvl, which is the next level to prompt at: 5 above the last
    // prompt, or the default 10 if there was none.
    const char* stored;
  };
  // In the second row 12 is past 10 but no multiple of five, so nothing shows; 20 prompts and
  // stores 25, which silences the second 20. In the third row 25 prompts although the stored level
  // is only 20.
  const Case cases[] = {{{6, 9, 10, 10, 11}, {10}, "15"},
                        {{12, 20, 20}, {20}, "25"},
                        {{10, 15, 16, 25}, {10, 15, 25}, "30"},
                        {{3, 7}, {}, "10"}};
  for (const Case& c : cases) {
    // Each row starts without a stored threshold; otherwise the 15 left by the first row would
    // carry over to the next.
    engine::PlayerPrefs::DeleteAll();
    std::vector<int> prompted;
    for (int level : c.levels) {
      core::LocalPlayer::Get().level = level;
      if (HomeSceneUIHandler::LevelRatingCheck()) prompted.push_back(level);
    }
    EXPECT_EQ(prompted, c.prompted);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Ratinglvl", "10"), c.stored);
  }
}

TEST_F(StoreTest, NoLevelPromptOnceThePlayerDeclined) {
  core::LocalPlayer::Get().WillNotRateApp = true;
  core::LocalPlayer::Get().level = 10;
  EXPECT_FALSE(HomeSceneUIHandler::LevelRatingCheck());
  // Level 10 would prompt on an empty store. After a refusal the check also leaves the threshold
  // unwritten.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Ratinglvl"));
}

}  // namespace
