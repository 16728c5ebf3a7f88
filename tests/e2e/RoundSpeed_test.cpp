// The round speed of the settings, played on a machine: instant and fast deals land sooner than
// normal ones, and the clock is back at normal speed once the cards are down; a tap or a key
// while the cards move lands them at once, and an H pressed then shows the hint when they land.
#include "VideoPokerFlow.h"
#include "engine/Time.h"

namespace {

class RoundSpeedFlow : public VideoPokerFlow {
 protected:
  // Moves the speed of the settings on by `taps` taps of its control.
  void ChooseSpeed(int taps, const std::string& caption) {
    engine::Engine::Get().scenes().LoadScene("HomeScene");
    Do("wait 1");
    Do("tap settings");
    for (int i = 0; i < taps; ++i) Do("tap speed");
    EXPECT_EQ(TextAt("SettingsPanel/Board/speed/Label"), caption);
  }
};

TEST_F(RoundSpeedFlow, EachSpeedDealsTheFiveCardsInItsTime) {
  const struct {
    int taps;  // from the row before: the setting is kept
    const char* caption;
    const char* dealtAfter;  // the wait that lands the five cards
    const char* notYetAfter;
  } cases[] = {
      {0, "NORMAL", "wait 3.2", "wait 1.5"},
      {1, "FAST", "wait 1.4", "wait 0.5"},
      {1, "INSTANT", "wait 0.2", nullptr},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.caption);
    ChooseSpeed(row.taps, row.caption);
    OpenMachine("JacksOrBetter", "1000");
    Do("tap Deal");
    if (row.notYetAfter != nullptr) {
      Do(row.notYetAfter);
      EXPECT_FALSE(Shown("Draw"));
    }
    Do(row.dealtAfter);
    EXPECT_TRUE(Shown("Draw"));
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    Do("tap Back");
    Do("tap YES Button");
    Do("wait 0.5");
  }
}

// Whatever the player presses while the deal moves, a card, a key or the screen, lands the deal
// and its draw at once; the press that started the deal does not.
TEST_F(RoundSpeedFlow, ATapOrAKeyWhileTheCardsMoveLandsThemAtOnce) {
  const char* presses[] = {"tap Card3", "key 3", "key space"};
  for (const char* press : presses) {
    SCOPED_TRACE(press);
    OpenMachine("JacksOrBetter", "1000");
    Do("stack-deck jacks JS JH 5C 8D 9S 2C 7D 3H");
    Do("key space");
    Do("wait 0.2");
    EXPECT_FALSE(Shown("Draw")) << "the deal is still moving";
    driver.Execute(press);  // the card takes no tap yet: the press still counts
    Do("wait 0.3");
    EXPECT_TRUE(Shown("Draw"));
    EXPECT_EQ(SpriteAt("Card5"), "card/9S");
    EXPECT_FALSE(Shown("Card3/Held")) << "the press only lands the cards";
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    Do("tap Card1");
    Do("tap Card2");
    Do("tap Draw");
    Do("wait 0.1");
    driver.Execute(press);
    Do("wait 0.3");
    EXPECT_EQ(TextAt("Winning Hand Text"), "Congratulations! You have a Jacks or Better !");
    Do("tap Back");
    Do("tap YES Button");
    Do("wait 0.5");
  }
}

TEST_F(RoundSpeedFlow, AnHWhileTheCardsMoveShowsTheHintWhenTheyLand) {
  OpenMachine("JacksOrBetter", "1000");
  Do("stack-deck jacks JS JH 5C 8D 9S");
  Do("key space");
  Do("wait 0.5");
  Do("key h");
  Do("wait 0.3");
  EXPECT_TRUE(Shown("Coach Panel"));
  EXPECT_TRUE(Shown("Card1/Hint Mark"));
}

}  // namespace
