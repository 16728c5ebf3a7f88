// Whole video poker rounds through the automation driver with stacked decks: the texts on the
// machine, the balance and the stored profile.
#include "VideoPokerFlow.h"
#include "engine/Button.h"
#include "videopoker/CurrentGameSetup.h"

namespace {
// Plays rounds by sending text commands such as taps, waits and stacked decks, then compares what
// three places say about the money: the texts on screen, the machine's session component and the
// player's profile. Session() looks that component up afresh on each call, so it needs a loaded
// machine scene holding a GameManager object. A stacked deck is set before the deal that uses it:
// its first five cards are dealt, and the rest replace discards in slot order. Waits let the timed
// deal and draw finish before the next step is tapped or read.
videopoker::CurrentGameSetup& Session() {
  return *engine::GameObject::Find("GameManager")->GetComponent<videopoker::CurrentGameSetup>();
}
}  // namespace

TEST_F(VideoPokerFlow, JacksOrBetterPaysHeldJacksAndSavesTheProfile) {
  OpenMachine("JacksOrBetter", "1000");
  EXPECT_EQ(TextAt("Title"), "JacksOrBetter");
  EXPECT_EQ(TextAt("Bet Text"), "BET:1K");
  // Holding slots 1 and 2 leaves 2C, 7D and 3H for slots 3 to 5, so the final hand is JS JH 2C 7D
  // 3H: the pair of jacks and nothing better.
  Do("stack-deck jacks JS JH 5C 8D 9S 2C 7D 3H");
  Do("tap Deal");
  EXPECT_EQ(TextAt("Total Bet Text"), "Total Bet: 1K");
  // The stake leaves the balance at the deal, before any card is held: 50000 - 1000 = 49000.
  EXPECT_EQ(TextAt("Balance Text"), "49K");
  Do("wait 3.2");
  Do("tap Card1");
  Do("tap Card2");
  EXPECT_TRUE(Shown("Card1/Held"));
  EXPECT_FALSE(Shown("Card3/Held"));
  Do("tap Draw");
  Do("wait 2.2");
  EXPECT_EQ(TextAt("Winning Hand Text"), "Congratulations! You have a Jacks or Better !");
  EXPECT_EQ(TextAt("Total Win Text"), "Total Win: 2K");
  EXPECT_EQ(TextAt("Balance Text"), "51K");
  // The 2000 credited already contains the stake, so the round gains 1000 net. The profile in
  // memory and the stored one are checked separately, as a win credited but not saved would pass
  // the first check alone.
  EXPECT_EQ(core::LocalPlayer::Get().balance.get(), 50000 - 1000 + 2000);
  EXPECT_EQ(StoredBalance(), "51000");
  EXPECT_TRUE(Shown("Jacks Or Better Table/Highlights/Row 8"));
  EXPECT_FALSE(Shown("Jacks Or Better Table/Highlights/Row 7"));
  EXPECT_FALSE(Shown("Card1/Held"));
  EXPECT_TRUE(Shown("Result Popup"));
}

TEST_F(VideoPokerFlow, DeucesWildMarksADealtDeuceAndDropsTheMarkWhenItIsDiscarded) {
  OpenMachine("DeuceWild", "1000");
  // Nothing is held, so all five cards are replaced. 3C 6D 9H TS QC has no deuce, pair, straight
  // or flush, which makes the round a certain loss.
  Do("stack-deck deuces 2S 5H 8C JD KS 3C 6D 9H TS QC");
  Do("tap Deal");
  Do("wait 3.2");
  EXPECT_TRUE(Shown("Card1/Wild Text"));
  EXPECT_TRUE(Shown("Card1/Wild Glow"));
  EXPECT_FALSE(Shown("Card2/Wild Text"));
  Do("tap Draw");
  EXPECT_FALSE(Shown("Card1/Wild Text"));  // gone as the replacement is chosen
  Do("wait 3.2");
  // Checked again once the draw has run out, in case the new card's arrival brings the mark back.
  EXPECT_FALSE(Shown("Card1/Wild Text"));
  EXPECT_EQ(TextAt("Winning Hand Text"), "Game Over!!");
  EXPECT_EQ(core::LocalPlayer::Get().balance.get(), 49000);
}

TEST_F(VideoPokerFlow, ThreeWayActionCreditsAllThreeStagesAfterDrawBlue) {
  OpenMachine("ThreeWayAction", "1000");
  EXPECT_FALSE(Shown("Winning Hand Text"));
  EXPECT_TRUE(Shown("Three Way Action"));
  // The count is compared with its value before the round, so the test does not depend on what the
  // profile starts with.
  const std::int64_t wins = core::LocalPlayer::Get().WinsCount;
  // With no holds the draw replaces 5S 5H 9C JD KS by 2C 7D 9H 3S QC, which pays nothing. Draw
  // Blue then adds 9D and 9S, and with 9H the seven cards hold three nines.
  Do("stack-deck twa 5S 5H 9C JD KS 2C 7D 9H 3S QC 9D 9S");
  Do("tap Deal");
  Do("wait 3.2");
  EXPECT_EQ(TextAt("Deal Result"), "Pair Three to Ten !");
  // The pair of fives has already won its stage, yet the balance shows only the stake taken. Wins
  // are held back until the last stage.
  EXPECT_EQ(Session().BalanceAmount(), 49000);
  Do("tap Draw");
  Do("wait 3.2");
  EXPECT_EQ(TextAt("Draw Result"), "Game Over");
  EXPECT_TRUE(Shown("Draw Blue"));
  EXPECT_TRUE(Shown("Card6"));
  EXPECT_EQ(TextAt("Draw Blue Result"), "Tap DRAW BLUE for two more cards");  // the step says what it waits for
  EXPECT_EQ(Session().BalanceAmount(), 49000);
  EXPECT_EQ(core::LocalPlayer::Get().balance.get(), 49000);  // the profile keeps the stake from the deal on
  Do("tap Draw Blue");
  EXPECT_EQ(TextAt("Draw Blue Result"), "");
  Do("wait 2");
  EXPECT_EQ(TextAt("Draw Blue Result"), "Three of a Kind !");
  // Both winning stages arrive in one credit: 49000 + 4000 = 53000.
  EXPECT_EQ(Session().BalanceAmount(), 53000);
  EXPECT_EQ(Session().TotalWinAmount(), 4000);
  EXPECT_EQ(core::LocalPlayer::Get().balance.get(), 53000);
  EXPECT_EQ(StoredBalance(), "53000");
  // Two stages paid, but the round counts as a single win.
  EXPECT_EQ(core::LocalPlayer::Get().WinsCount, wins + 1);
}

// The total win is the current round's: a deal puts it back to nothing until the round pays.
TEST_F(VideoPokerFlow, TheTotalWinOfARoundGoesWithTheNextDeal) {
  OpenMachine("JacksOrBetter", "1000");
  Do("stack-deck jacks JS JH 5C 8D 9S 2C 7D 3H");
  // A paid round comes first so that there is a 2K to clear; without it, the zero after the next
  // deal would show nothing.
  PlayRound("12");
  EXPECT_EQ(TextAt("Total Win Text"), "Total Win: 2K");
  Do("tap Deal");
  EXPECT_EQ(TextAt("Total Win Text"), "Total Win: 0");
}

TEST_F(VideoPokerFlow, NotEnoughBalanceShowsTheDialogAndDealsNothing) {
  OpenGameChoice();
  // The table is chosen while the balance still covers it, because tables above the balance are
  // locked. Only then does the balance drop to 999, one short of the stake.
  Do("tap JacksOrBetter");
  Do("tap 1000");
  core::LocalPlayer::Get().balance = 999;  // before the machine reads it
  Do("wait 0.6");
  Do("tap Deal");
  EXPECT_EQ(TextAt("PopDialog/Text"), "Sorry, you dont have enough balance to play");
  // The dialog is a notice with OK alone, unlike the question that Back asks, which has YES and
  // NO.
  EXPECT_FALSE(Shown("PopDialog/YES Button"));
  EXPECT_TRUE(Shown("PopDialog/OK Button"));
  // Time passes before the remaining checks, so a deal that started late behind the dialog would
  // show up as a stake taken, a Draw button or level progress.
  Do("wait 1");
  EXPECT_EQ(Session().BalanceAmount(), 999);
  EXPECT_EQ(TextAt("Total Bet Text"), "Total Bet: 0");
  EXPECT_FALSE(Shown("Draw"));
  EXPECT_EQ(core::LocalPlayer::Get().TotalPercentage.get(), 0);
}

TEST_F(VideoPokerFlow, EightTopStakeHandsCompleteLevelOneAndTheNinthDealShowsTheBanner) {
  core::LocalPlayer::Get().level = 1;
  OpenMachine("JacksOrBetter", "1000");
  // Eight stakes of 1000 take at most 8000 in total, so a balance of 50000 lasts even if every
  // hand loses.
  for (int round = 0; round < 8; ++round) PlayRound();
  EXPECT_EQ(core::LocalPlayer::Get().TotalPercentage.get(), 100);
  // A full 100 percent does not raise the level by itself; the next deal does, and shows the
  // banner.
  EXPECT_FALSE(Shown("Level Up"));
  Do("tap Deal");
  EXPECT_TRUE(Shown("Level Up"));
  EXPECT_EQ(TextAt("Level Up/Message/Text"), "NEW LEVEL : 2");
  EXPECT_EQ(core::LocalPlayer::Get().level.get(), 2);
  Do("wait 2.1");
  EXPECT_FALSE(Shown("Level Up"));
}

TEST_F(VideoPokerFlow, ControlsOutsideTheirStepDoNothing) {
  OpenMachine("JacksOrBetter", "10000");
  // One step down is 1000, from 10000 to 9000.
  Do("tap Bet Down");
  EXPECT_EQ(Session().betAmount, 9000);
  Do("tap Deal");
  // Dealing: a second deal, the stake controls and the multiplier are ignored.
  Do("tap Max Bet");
  Do("tap BetX");
  EXPECT_EQ(Session().betAmount, 9000);
  EXPECT_EQ(Session().betMultiplier, 1);
  // The second deal is checked through the button's state, which is off while the cards are being
  // dealt.
  EXPECT_EQ(engine::GameObject::Find("Deal")->GetComponent<engine::Button>()->interactable, false);
  Do("wait 3.2");
  // Exactly one stake at x1 was taken: 50000 - 9000 = 41000. A second deal would have left 32000.
  EXPECT_EQ(Session().BalanceAmount(), 41000);
  // After a stake change the label has a space behind the colon; on a freshly opened machine it
  // reads "BET:1K" without one.
  EXPECT_EQ(TextAt("Bet Text"), "BET: 9K");
}

TEST_F(VideoPokerFlow, LockedTablesExplainTheMissingBalance) {
  // 5000 lies between the two stakes checked below, so one table is open and the other locked. It
  // is set before the screen opens, which shows it as the balance.
  core::LocalPlayer::Get().balance = 5000;
  OpenGameChoice();
  EXPECT_EQ(TextAt("Balance"), "$5000");
  Do("tap DoubleDoubleBonus");
  EXPECT_FALSE(Shown("Table 1000/Lock"));
  EXPECT_TRUE(Shown("Table 10000/Lock"));
  EXPECT_FALSE(engine::GameObject::Find("10000")->GetComponent<engine::Button>()->interactable);
  EXPECT_EQ(TextAt("Selected Game Mode"), "DoubleDoubleBonus");
  // The fallback of -1 differs from the expected 3, so a choice that was never stored fails here.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SelectedGame", -1), 3);
  Do("tap Table 10000/Lock");
  EXPECT_EQ(TextAt("Toast/Text"), "this  5000  much balance you need to unlock this table");
  Do("tap Close");
  EXPECT_FALSE(Shown("Table Panel"));
  // Closing the panel leaves -1 as the stored stake. The fallback is 0, so a missing key cannot
  // pass for it.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BetAmount", 0), -1);
}

TEST_F(VideoPokerFlow, BackAsksFirstAndNoKeepsTheMachine) {
  OpenMachine("JacksOrBetter", "1000");
  Do("tap Back");
  // NO must leave the machine usable, which the second Back shows by asking again.
  Do("tap NO Button");
  EXPECT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "VP_GameScene1");
  Do("tap Back");
  Do("tap YES Button");
  Do("wait 0.1");
  EXPECT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "HomeScene");
  EXPECT_EQ(engine::GameObject::Find("Controller"), nullptr);
}

// Closing or pausing the game between the deal and the draw stores the balance the machine shows,
// so the stake taken at the deal cannot be won back by quitting on a bad hand.
TEST_F(VideoPokerFlow, ClosingMidRoundKeepsTheStakeThatWasTaken) {
  for (const char* command : {"pause", "quit"}) {
    SCOPED_TRACE(command);
    // The balance is put back on each pass, since the pass before has already lost 1000 and would
    // otherwise lead to 48000.
    core::LocalPlayer::Get().balance = 50000;
    OpenMachine("JacksOrBetter", "1000");
    Do("stack-deck jacks 2H 5D 9C KS 3D");
    Do("tap Deal");
    Do("wait 3.2");
    Do(command);
    EXPECT_EQ(StoredBalance(), "49000");
    // A paused game has to be resumed before the next pass can play; quit comes last and needs
    // nothing after it.
    if (std::string(command) == "pause") Do("resume");
  }
}

// Each Three Way Action stage lights the row of its small pay table that paid, and only that one;
// the next deal puts the lights out.
TEST_F(VideoPokerFlow, ThreeWayActionLightsTheRowThatPaidInEachStageTable) {
  // Collects the names of the active rows under a table's Highlights object, so one comparison
  // checks both which row is lit and that no other is.
  const auto lit = [](const char* table) {
    std::vector<std::string> rows;
    auto* highlights = engine::GameObject::Find(std::string(table) + "/Highlights");
    // A missing object gives a marker instead of an empty list, so the checks for no lit rows
    // cannot pass on a mistyped or renamed table.
    if (highlights == nullptr) return std::vector<std::string>{"<no row highlights>"};
    for (const auto& row : highlights->children())
      if (row->activeSelf()) rows.push_back(row->name());
    return rows;
  };
  using Rows = std::vector<std::string>;
  OpenMachine("ThreeWayAction", "1000");
  // Deal: a pair of fives; draw: nothing; Draw Blue: three nines.
  Do("stack-deck twa 5S 5H 9C JD KS 2C 7D 9H 3S QC 9D 9S");
  Do("tap Deal");
  Do("wait 3.2");
  EXPECT_EQ(lit("Deal Table"), Rows{"PAIR 3s TO 10s"});
  EXPECT_EQ(lit("Draw Table"), Rows{});
  Do("tap Draw");
  Do("wait 3.2");
  EXPECT_EQ(lit("Deal Table"), Rows{"PAIR 3s TO 10s"});
  EXPECT_EQ(lit("Draw Table"), Rows{});
  Do("tap Draw Blue");
  Do("wait 2");
  EXPECT_EQ(lit("Draw Blue Table"), Rows{"3 OF A KIND"});
  Do("tap Deal");
  // Read straight after the tap, without a wait: no deck is stacked for this deal, so its cards
  // might light a row of their own once they are out.
  for (const char* table : {"Deal Table", "Draw Table", "Draw Blue Table"}) EXPECT_EQ(lit(table), Rows{}) << table;
}
