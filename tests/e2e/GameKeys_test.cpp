// Keyboard play through the automation driver's `key`: a whole machine round with the keys, the
// stake keys, Escape's question, keys kept off by the coach's warning, and Space at the table.
#include "VideoPokerFlow.h"
#include "core/GameVar.h"
#include "engine/PlayerPrefs.h"

namespace {

class GameKeys : public VideoPokerFlow {};

TEST_F(GameKeys, KeysDealHoldAndDrawARoundOnTheMachine) {
  OpenMachine("JacksOrBetter", "1000");
  Do("stack-deck jacks JS JH 5C 8D 9S 2C 7D 3H");
  Do("key space");
  Do("wait 3.2");
  Do("key 1");
  Do("key 2");
  EXPECT_TRUE(Shown("Card1/Held"));
  EXPECT_TRUE(Shown("Card2/Held"));
  EXPECT_FALSE(Shown("Card3/Held"));
  Do("key 2");
  EXPECT_FALSE(Shown("Card2/Held"));
  Do("key 2");
  Do("key enter");
  Do("wait 2.2");
  EXPECT_EQ(TextAt("Winning Hand Text"), "Congratulations! You have a Jacks or Better !");
  EXPECT_EQ(core::LocalPlayer::Get().balance.get(), 50000 - 1000 + 2000);
}

TEST_F(GameKeys, HShowsTheHintAndBAndMSetTheStake) {
  OpenMachine("JacksOrBetter", "1000");
  Do("key b");
  EXPECT_EQ(TextAt("BetX/BetX Text"), " x2");
  const std::string stake = TextAt("Bet Text");
  Do("key m");
  EXPECT_NE(TextAt("Bet Text"), stake);
  Do("stack-deck jacks JS JH 5C 8D 9S");
  Do("key space");
  Do("wait 3.2");
  Do("key h");
  EXPECT_TRUE(Shown("Coach Panel"));
  EXPECT_TRUE(Shown("Card1/Hint Mark"));
}

// Escape asks the screen's own question, as its Back control does, and answers an open dialog No.
TEST_F(GameKeys, EscapeAsksBeforeLeavingAndEscapeAgainAnswersNo) {
  const struct {
    const char* screen;  // a machine's mode, or the table
    const char* question;
  } cases[] = {
      {"JacksOrBetter", "Are you sure you want to go back?"},
      {"DeuceWild", "Are you sure you want to go back?"},
      {"DoubleDoubleBonus", "Are you sure you want to go back?"},
      {"ThreeWayAction", "Are you sure you want to go back?"},
      {"table", "Are you sure you want to exit?"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.screen);
    const bool table = std::string(row.screen) == "table";
    if (table) {
      core::GameVar::joinedRoomIndex = 3;
      core::GameVar::canShowAd = false;
      engine::Engine::Get().scenes().LoadScene("VP_GameScene");
      driver.RunFrames(2);
    } else {
      OpenMachine(row.screen, "1000");
    }
    const std::string scene = engine::Engine::Get().scenes().ActiveSceneName();
    Do("key escape");
    EXPECT_TRUE(OnScreen(row.question));
    Do("key escape");
    EXPECT_FALSE(OnScreen(row.question));
    EXPECT_FALSE(Shown("popDialog"));
    Do("wait 1");
    EXPECT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), scene);
    // The question answered No leaves the screen playable: Escape asks again.
    Do("key back");
    EXPECT_TRUE(OnScreen(row.question));
  }
}

TEST_F(GameKeys, TheCoachsWarningKeepsThePlayKeysOffTheMachineBelow) {
  coach::CoachSettings::SetWarningsOn(true);
  OpenMachine("JacksOrBetter", "1000");
  Do("stack-deck jacks JS JH 5C 8D 9S");
  Do("key space");
  Do("wait 3.2");
  Do("key space");  // draw with nothing held: warned
  ASSERT_TRUE(Shown("Coach Warning"));
  Do("key 1");
  EXPECT_FALSE(Shown("Card1/Held"));
  Do("tap Change Hold");
  Do("key 1");
  EXPECT_TRUE(Shown("Card1/Held"));
}

TEST_F(GameKeys, SpaceDealsAtTheTable) {
  core::GameVar::joinedRoomIndex = 3;
  core::GameVar::canShowAd = false;
  core::LocalPlayer::Get().level = 5;
  engine::Engine::Get().scenes().LoadScene("VP_GameScene");
  driver.RunFrames(2);
  Do("tap AnteBox");
  Do("wait 1");
  Do("stack-deck crazy4 AS AH 9D 7C 4S KS KH 8D 6C 3S");
  Do("key space");
  Do("wait 3");
  EXPECT_TRUE(Shown("bet3")) << "the cards are dealt and a pair of aces offers the 3x Play";
}

}  // namespace
