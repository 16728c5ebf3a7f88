// Leaving the table in every phase of a round, by Back and by quitting: the round is settled
// first, so leaving never makes or loses coins, and the stored profile says what happened.
#include "Crazy4Flow.h"

namespace {

using core::LocalPlayer;

enum class Phase { Betting, Dealing, Deciding, Settling, Folding };
enum class Way { Back, Quit };

struct LeaveCase {
  const char* name;
  Phase phase;
  Way way;
  std::int64_t balance;  // after leaving, from 100000 with Ante 100 and Queens Up 100 on table 3
  std::int64_t played, wins, folds, bonusPlayed, bonusWon;
};

class Crazy4Leaving : public Crazy4Table, public ::testing::WithParamInterface<LeaveCase> {
 protected:
  void Leave(Way way) {
    if (way == Way::Quit) {
      Do("quit");
      return;
    }
    Do("tap Back");
    Do("tap popDialog/YES Button");
    Do("wait 1");
    EXPECT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "HomeScene");
  }
};

TEST_P(Crazy4Leaving, SettlesTheRoundFirst) {
  const LeaveCase& c = GetParam();
  OpenTable(3, 100000);
  Do("tap AnteBox");
  Do("tap QueensUp");
  Do("wait 1");
  if (c.phase != Phase::Betting) {
    // A pair of kings: the dealer's aces win a played round, the Queens Up pays 1 to 1.
    // Played 1x against a dealer who does not qualify, it is a push with a paid Queens Up.
    const bool played = c.phase == Phase::Settling;
    Do("stack-deck crazy4 KS KH 9D 7C 4S " + std::string(played ? "QS JH 8D 6C 3S" : "AS AH 8D 6C 3S"));
    Do("tap Deal");
    Do(c.phase == Phase::Dealing ? "wait 0.3" : "wait 3");
    if (c.phase == Phase::Settling) Do("tap bet1");
    if (c.phase == Phase::Folding) Do("tap Fold");
    if (c.phase == Phase::Settling || c.phase == Phase::Folding) Do("wait 0.5");
  }
  Leave(c.way);

  LocalPlayer::Get().balance = 0;
  LocalPlayer::Get().LoadLocalPlayer();  // what the store holds
  EXPECT_EQ(LocalPlayer::Get().balance, c.balance);
  EXPECT_EQ(LocalPlayer::Get().GamePlayedOfflineLocal, c.played);
  EXPECT_EQ(LocalPlayer::Get().PushCountLocal + LocalPlayer::Get().WinsCountLocal, c.wins);
  EXPECT_EQ(LocalPlayer::Get().FoldLocalCount, c.folds);
  EXPECT_EQ(LocalPlayer::Get().FoldCount, c.folds);
  EXPECT_EQ(LocalPlayer::Get().BonusPlayLocalCount, c.bonusPlayed);
  EXPECT_EQ(LocalPlayer::Get().BonusFoldLocalCount, c.bonusWon);
  EXPECT_EQ(LocalPlayer::Get().LoseCountLocal, 0);
}

// Bets down before the deal come back; a round left before the decision is a fold (Ante and
// Super Bonus lost, Queens Up paid 2 x 100); a played round is credited in full (push 200 back,
// Super Bonus below a straight 100 back, Queens Up 200).
INSTANTIATE_TEST_SUITE_P(
    EveryPhase, Crazy4Leaving,
    ::testing::Values(LeaveCase{"BackWhileBetting", Phase::Betting, Way::Back, 100000, 0, 0, 0, 0, 0},
                      LeaveCase{"BackWhileDealing", Phase::Dealing, Way::Back, 99900, 1, 0, 1, 1, 1},
                      LeaveCase{"BackBeforeTheDecision", Phase::Deciding, Way::Back, 99900, 1, 0, 1, 1, 1},
                      LeaveCase{"QuitBeforeTheDecision", Phase::Deciding, Way::Quit, 99900, 1, 0, 1, 1, 1},
                      LeaveCase{"BackWhileAFoldSettles", Phase::Folding, Way::Back, 99900, 1, 0, 1, 1, 1},
                      LeaveCase{"BackWhileSettling", Phase::Settling, Way::Back, 100100, 1, 1, 0, 1, 1},
                      LeaveCase{"QuitWhileSettling", Phase::Settling, Way::Quit, 100100, 1, 1, 0, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Crazy4Table, BackWhileSettlingPaysTheWholeWin) {
  OpenTable(3, 100000);
  Do("tap AnteBox");
  DealStacked("AS AH 9D 7C 4S", "KS KH 8D 6C 3S");
  Do("tap bet3");
  Do("wait 0.5");
  Do("tap Back");
  Do("tap popDialog/YES Button");
  Do("wait 1");
  EXPECT_EQ(LocalPlayer::Get().balance, 100000 - 200 - 300 + 800 + 100);
  EXPECT_EQ(LocalPlayer::Get().WinsCountLocal, 1);
  EXPECT_EQ(LocalPlayer::Get()._lastwin, 0);
  // Settled once: the hub's later frames credit nothing more.
  Do("wait 5");
  EXPECT_EQ(LocalPlayer::Get().balance, 100000 - 200 - 300 + 800 + 100);
}

// A round that completes a level while the exit question is open: the level-up dialog waits for
// the answer, so one dialog shows at a time and the tap on the question reaches it.
TEST_F(Crazy4Table, TheLevelUpDialogWaitsForTheExitQuestion) {
  OpenTable(3, 100000);
  LocalPlayer::Get().level = 10;
  LocalPlayer::Get().levelProgress = 100.f;  // full: this round completes the level
  LocalPlayer::Get().TotalPercentage = 100;
  Do("tap AnteBox");
  DealStacked("KS KH 9D 7C 4S", "AS AH 8D 6C 3S");
  Do("tap bet1");  // lost: the balance moves by the level-up bonus alone
  Do("wait 0.5");
  Do("tap Back");
  const std::string question = "Are you sure you want to exit?";
  ASSERT_TRUE(OnScreen(question));
  Do("wait 6");
  ASSERT_EQ(LocalPlayer::Get().level, 11) << "the round settled and completed the level";
  const std::string levelUp = "Congratulations!\nNew Level unlocked.\n +" +
                              std::to_string(LocalPlayer::Get().balance - (100000 - 300)) + " Bonus Chips";
  EXPECT_TRUE(OnScreen(question));
  EXPECT_FALSE(OnScreen(levelUp)) << "it waits for the answer";

  engine::GameObject* no = TapTargetOver("popDialog/NO Button");
  ASSERT_EQ(no, engine::GameObject::Find("popDialog/NO Button")) << "the question takes the tap";
  engine::TapObject(*no);
  Do("wait 0.5");
  EXPECT_FALSE(OnScreen(question));
  EXPECT_TRUE(OnScreen(levelUp));
  engine::GameObject* ok = TapTargetOver("popDialog/OK Button");
  ASSERT_EQ(ok, engine::GameObject::Find("popDialog/OK Button"));
  engine::TapObject(*ok);
  Do("wait 0.5");
  EXPECT_FALSE(OnScreen(levelUp));
  EXPECT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "VP_GameScene");
}

}  // namespace
