// The coach on the machines, played through the automation driver on stacked deals: Hint marks
// the best hold and says it, Draw warns of a costly hold (and only of one), and the warning's two
// answers draw or give the hold back.
#include <string>

#include "VideoPokerFlow.h"
#include "coachscreen/CoachSettings.h"

namespace {

class MachineCoachFlow : public VideoPokerFlow {
 protected:
  void SetUp() override {
    VideoPokerFlow::SetUp();
    coach::CoachSettings::SetWarningsOn(true);  // as a new player has it
  }
  // The machine, a stacked deal, and the five cards face up waiting for holds.
  void Deal(const std::string& mode, const std::string& game, const std::string& cards) {
    OpenMachine(mode, "1000");
    Do("stack-deck " + game + " " + cards);
    Do("tap Deal");
    Do("wait 3.2");
  }
  // The slots (1..5) whose hint mark shows, as digits.
  static std::string MarkedSlots() {
    std::string slots;
    for (char slot = '1'; slot <= '5'; ++slot) {
      if (Shown(std::string("Card") + slot + "/Hint Mark")) slots += slot;
    }
    return slots;
  }
};

TEST_F(MachineCoachFlow, HintMarksTheBestHoldAndSaysItOnEachMachine) {
  const struct {
    const char* mode;
    const char* game;
    const char* cards;
    const char* marked;
    const char* advice;
  } cases[] = {
      {"JacksOrBetter", "jacks", "JS JH 5C 8D 9S", "12",
       "Hold the pair of jacks: returns 2.54 against 2.42 for the pair of jacks and the five"},
      {"DeuceWild", "deuces", "2S 2H 9D 6C 4H", "123",
       "Hold three to a straight flush: returns 2.86 against 2.85 for the two deuces"},
      {"DoubleDoubleBonus", "ddb", "AS AH AD AC KH", "1234",
       "Hold the four aces: returns 222.28 against 161.00 for the four aces and the king"},
      {"ThreeWayAction", "twa", "2D QH QC 7S JD", "235",
       "Hold the pair of queens and the jack: returns 3.85 against 3.66 for the pair of queens"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.mode);
    Deal(row.mode, row.game, row.cards);
    EXPECT_FALSE(Shown("Coach Panel"));
    EXPECT_EQ(MarkedSlots(), "");
    Do("tap Hint");
    EXPECT_EQ(MarkedSlots(), row.marked);
    EXPECT_TRUE(Shown("Coach Panel"));
    EXPECT_EQ(TextAt("Coach Panel/Advice"), row.advice);
    // The marks only advise: nothing is held until the player taps.
    EXPECT_FALSE(Shown("Card1/Held"));
    Do("tap Back");
    Do("wait 1");
  }
}

TEST_F(MachineCoachFlow, HintWaitsForADealAndGoesAwayWithTheDraw) {
  OpenMachine("JacksOrBetter", "1000");
  EXPECT_FALSE(driver.Execute("tap Hint").value("ok", true));  // not before a deal
  EXPECT_FALSE(Shown("Coach Panel"));
  Do("stack-deck jacks JS JH 5C 8D 9S 2C 7D 3H");
  Do("tap Deal");
  Do("wait 3.2");
  Do("tap Hint");
  Do("tap Card1");
  Do("tap Card2");
  Do("tap Draw");
  EXPECT_FALSE(Shown("Coach Warning"));
  EXPECT_FALSE(Shown("Coach Panel"));
  EXPECT_EQ(MarkedSlots(), "");
  Do("wait 2.2");
  EXPECT_EQ(TextAt("Winning Hand Text"), "Congratulations! You have a Jacks or Better !");
}

// A rules or pay page hides the cards: Hint stays off until the page closes, and a hint shown
// before hides with the cards, so no advice is written across the page's text.
TEST_F(MachineCoachFlow, NoHintIsWrittenOverAPageThatCoversTheCards) {
  const struct {
    const char* mode;
    const char* game;
    const char* cards;
    const char* page;
    const char* closer;
    const char* marked;
  } cases[] = {
      {"JacksOrBetter", "jacks", "JS JH 5C 8D 9S", "Rules Pages", "Rules", "12"},
      {"ThreeWayAction", "twa", "2D QH QC 7S JD", "Three Way Rules", "Rules", "235"},
      {"ThreeWayAction", "twa", "2D QH QC 7S JD", "Three Way Action Table", "Pay Table", "235"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.mode) + " " + row.page);
    Deal(row.mode, row.game, row.cards);
    Do(std::string("tap ") + row.closer);
    ASSERT_TRUE(Shown(row.page));
    EXPECT_FALSE(driver.Execute("tap Hint").value("ok", true)) << "Hint is off";
    driver.Execute("key h");
    EXPECT_FALSE(Shown("Coach Panel"));
    EXPECT_EQ(MarkedSlots(), "");
    EXPECT_TRUE(Shown(row.page));
    Do(std::string("tap ") + row.closer);
    Do("tap Hint");
    EXPECT_TRUE(Shown("Coach Panel"));
    // A page opened over a hint hides it with the cards, and closing the page brings it back.
    Do(std::string("tap ") + row.closer);
    Do("wait 0.1");
    EXPECT_FALSE(Shown("Coach Panel"));
    Do(std::string("tap ") + row.closer);
    Do("wait 0.1");
    EXPECT_TRUE(Shown("Coach Panel"));
    EXPECT_EQ(MarkedSlots(), row.marked);
    Do("tap Back");
    Do("wait 1");
  }
}

TEST_F(MachineCoachFlow, ACostlyHoldWarnsWithBothHoldsAndTheCostInCoins) {
  Deal("JacksOrBetter", "jacks", "JS JH 5C 8D 9S 2C 7D 3H 4S 6C");
  Do("tap Card3");
  Do("tap Draw");
  ASSERT_TRUE(Shown("Coach Warning"));
  EXPECT_EQ(TextAt("Coach Warning/Board/Your Hold"), "Your hold, the five, returns 0.48");
  EXPECT_EQ(TextAt("Coach Warning/Board/Best Hold"), "The best hold, the pair of jacks, returns 2.54");
  EXPECT_EQ(TextAt("Coach Warning/Board/Cost"),
            "The difference costs 2.06K coins a round on average at your 1K bet");
  // The machine waits: nothing was drawn.
  Do("wait 2");
  EXPECT_EQ(TextAt("Winning Hand Text"), "");

  Do("tap Change Hold");
  EXPECT_FALSE(Shown("Coach Warning"));
  EXPECT_TRUE(Shown("Card3/Held"));
  Do("tap Card3");
  Do("tap Card1");
  Do("tap Card2");
  Do("tap Draw");
  EXPECT_FALSE(Shown("Coach Warning"));
  Do("wait 2.2");
  EXPECT_EQ(TextAt("Winning Hand Text"), "Congratulations! You have a Jacks or Better !");
}

TEST_F(MachineCoachFlow, DrawAnywayPlaysTheHoldAsChosen) {
  Deal("JacksOrBetter", "jacks", "JS JH 5C 8D 9S 2C 7D 3H 4S 6C");
  Do("tap Draw");  // no card held: five new ones, a costly choice here
  ASSERT_TRUE(Shown("Coach Warning"));
  EXPECT_EQ(TextAt("Coach Warning/Board/Your Hold"), "Your hold, drawing five new cards, returns 0.53");
  Do("tap Draw Anyway");
  EXPECT_FALSE(Shown("Coach Warning"));
  Do("wait 3.2");
  EXPECT_EQ(TextAt("Winning Hand Text"), "Game Over!!");
}

// Draw with a page over the cards closes the page first, as Deal does: the warning never stands
// over a page, and the cards it speaks of are in view.
TEST_F(MachineCoachFlow, DrawClosesAnOpenPageBeforeItWarns) {
  const struct {
    const char* mode;
    const char* game;
    const char* page;
    const char* opener;
  } cases[] = {
      {"JacksOrBetter", "jacks", "Rules Pages", "Rules"},
      {"ThreeWayAction", "twa", "Three Way Rules", "Rules"},
      {"ThreeWayAction", "twa", "Three Way Action Table", "Pay Table"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.page);
    Deal(row.mode, row.game, "JS JH 5C 8D 9S 2C 7D 3H 4S 6C");
    Do("tap Card3");
    Do(std::string("tap ") + row.opener);
    ASSERT_TRUE(Shown(row.page));
    Do("key enter");
    EXPECT_TRUE(Shown("Coach Warning"));
    EXPECT_FALSE(Shown(row.page));
    EXPECT_TRUE(Shown("Cards/Card1"));
    Do("key escape");
    Do("tap Back");
    Do("wait 1");
  }
}

// Escape answers the warning as Change hold does: nothing is drawn and no exit is asked.
TEST_F(MachineCoachFlow, EscapeAnswersTheWarningWithChangeHold) {
  Deal("JacksOrBetter", "jacks", "JS JH 5C 8D 9S 2C 7D 3H 4S 6C");
  Do("tap Card3");
  Do("tap Draw");
  ASSERT_TRUE(Shown("Coach Warning"));
  Do("key escape");
  EXPECT_FALSE(Shown("Coach Warning"));
  EXPECT_FALSE(OnScreen("Are you sure you want to go back?"));
  EXPECT_TRUE(Shown("Card3/Held"));
  Do("wait 2");
  EXPECT_EQ(TextAt("Winning Hand Text"), "");
}

// Each answer has its key, shown on its button: Enter or Space draws anyway, Escape changes the hold.
TEST_F(MachineCoachFlow, TheWarningsAnswersHaveKeysShownOnTheirButtons) {
  const struct {
    const char* key;
    bool draws;
  } cases[] = {{"enter", true}, {"space", true}, {"escape", false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.key);
    Deal("JacksOrBetter", "jacks", "JS JH 5C 8D 9S 2C 7D 3H 4S 6C");
    Do("tap Card3");
    Do("key enter");
    ASSERT_TRUE(Shown("Coach Warning"));
    EXPECT_EQ(TextAt("Coach Warning/Board/Draw Anyway/Key"), "ENTER");
    EXPECT_EQ(TextAt("Coach Warning/Board/Change Hold/Key"), "ESC");
    Do(std::string("key ") + row.key);
    EXPECT_FALSE(Shown("Coach Warning"));
    Do("wait 3.2");
    EXPECT_EQ(TextAt("Winning Hand Text"), row.draws ? "Game Over!!" : "");
    EXPECT_EQ(Shown("Card3/Held"), !row.draws);
    Do("tap Back");
    Do("wait 1");
  }
}

TEST_F(MachineCoachFlow, TheCoachSwitchOfTheSettingsTurnsTheWarningOff) {
  engine::Engine::Get().scenes().LoadScene("HomeScene");
  Do("wait 1");
  Do("tap settings");
  EXPECT_EQ(SpriteAt("SettingsPanel/Board/coach"), "icon/check");
  Do("tap coach");
  EXPECT_EQ(SpriteAt("SettingsPanel/Board/coach"), "icon/close");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CoachWarnings", -1), 0);

  Deal("JacksOrBetter", "jacks", "JS JH 5C 8D 9S 2C 7D 3H 4S 6C");
  Do("tap Card3");
  Do("tap Draw");
  EXPECT_FALSE(Shown("Coach Warning"));
  Do("wait 3.2");
  EXPECT_EQ(TextAt("Winning Hand Text"), "Game Over!!");
}

TEST_F(MachineCoachFlow, TheRulesPageShowsTheReturnWithTheBestPlayAtEachMultiplier) {
  const struct {
    const char* mode;
    const char* body;
    const char* figures;
  } cases[] = {
      {"JacksOrBetter", "Rules Pages/Jacks Or Better Rules/Body",
       "RETURN WITH THE BEST PLAY, the bet included:\nx1 144.11%    x2 242.36%    x3 340.67%    x4 439.00%    x5 "
       "543.22%\n\n"},
      {"ThreeWayAction", "Three Way Rules/Rules Page 3/Body", "RETURN WITH THE BEST PLAY, the bet included: 401.20%"},
  };
  for (const auto& row : cases) {
    OpenMachine(row.mode, "1000");
    Do("tap Rules");
    EXPECT_NE(TextAt(row.body).find(row.figures), std::string::npos) << TextAt(row.body);
    Do("tap Back");
    Do("wait 1");
  }
}

TEST_F(MachineCoachFlow, HintAndItsPanelWearTheMachineTheme) {
  core::LocalPlayer::Get().SelectedTheme.SetWithoutSaving(1);  // Dragon
  OpenMachine("JacksOrBetter", "1000");
  EXPECT_EQ(SpriteAt("Hint"), SpriteAt("Controls/Deal"));
  EXPECT_EQ(SpriteAt("Hint"), "button/Dragon/right");
  EXPECT_EQ(SpriteAt("Coach Panel"), "machine/slot/Dragon");
}

}  // namespace
