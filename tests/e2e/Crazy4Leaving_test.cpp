// Leaving the table in every phase of a round, by Back, by quitting and by a pause the system
// ends with a kill: bets not yet dealt come back; a dealt round is kept with its stakes taken
// and only what was already credited, and finished when the table is opened again after a
// restart, counted once. A pause the player comes back from plays on.
#include "Crazy4Flow.h"
#include "core/RoundHistory.h"

namespace {

using core::LocalPlayer;

enum class Phase { Betting, Dealing, Deciding, Folding, Settling, AfterTheMainBet };
enum class Way { Back, Quit, PauseThenKill };

struct LeaveCase {
  const char* name;
  Phase phase;
  std::int64_t storedBalance;  // after leaving, from 100000 with Ante 100 and Queens Up 100 on table 3
  std::int64_t storedPlayed, storedFolds;
  std::int64_t balance;  // once the round is finished
  std::int64_t played, wins, folds, bonusPlayed, bonusWon;
};
void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

class Crazy4Leaving : public Crazy4Table, public ::testing::WithParamInterface<std::tuple<LeaveCase, Way>> {
 protected:
  // Bets Ante 100 and Queens Up 100 and plays on to `phase`.
  void PlayUntil(Phase phase) {
    Do("tap AnteBox");
    Do("tap QueensUp");
    Do("wait 1");
    if (phase == Phase::Betting) return;
    // A pair of kings: the dealer's aces win a played round, the Queens Up pays 1 to 1.
    // Played 1x against a dealer who does not qualify, it is a push with a paid Queens Up.
    const bool played = phase == Phase::Settling || phase == Phase::AfterTheMainBet;
    Do("stack-deck crazy4 KS KH 9D 7C 4S " + std::string(played ? "QS JH 8D 6C 3S" : "AS AH 8D 6C 3S"));
    Do("tap Deal");
    Do(phase == Phase::Dealing ? "wait 0.3" : "wait 3");
    if (played) Do("tap bet1");
    if (phase == Phase::Folding) Do("tap Fold");
    if (phase == Phase::Settling || phase == Phase::Folding) Do("wait 0.5");
    // The push is credited at 1.5 s; the Super Bonus and the Queens Up follow its animation.
    if (phase == Phase::AfterTheMainBet) Do("wait 2");
  }
  void Leave(Way way) {
    if (way == Way::PauseThenKill) {
      Do("pause");  // and the system ends the game: no handler runs any more
      return;
    }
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

TEST_P(Crazy4Leaving, KeepsTheRoundToBeFinishedAfterARestart) {
  const auto& [c, way] = GetParam();
  OpenTable(3, 100000);
  const std::int64_t recorded = core::RoundHistory::Shared().Count();
  PlayUntil(c.phase);
  Leave(way);
  {
    LocalPlayer stored;
    stored.LoadLocalPlayer();  // what the store holds
    EXPECT_EQ(stored.balance, c.storedBalance);
    EXPECT_EQ(stored.GamePlayedOfflineLocal, c.storedPlayed);
    EXPECT_EQ(stored.FoldLocalCount, c.storedFolds);
    EXPECT_EQ(stored.LoseCountLocal, 0);
  }

  // A restart on the stored profile, and the table opened again.
  LocalPlayer::ResetToUnloaded();
  LocalPlayer::Get().LoadLocalPlayer();
  Reopen(3);
  if (c.phase != Phase::Betting) {
    EXPECT_EQ(Bet(kQueens), "$100") << "the kept round is back on the table";
    Do("wait 3");
    if (c.phase == Phase::Dealing || c.phase == Phase::Deciding) Do("tap Fold");
    Do("wait 6");
    EXPECT_EQ(Win(kQueens), "$100");
  }
  EXPECT_TRUE(Shown("ControlButtons/Deal") || Shown("ControlButtons/Rebet")) << "the table is handed back";

  LocalPlayer stored;
  stored.LoadLocalPlayer();
  EXPECT_EQ(stored.balance, c.balance);
  EXPECT_EQ(stored.GamePlayedOfflineLocal, c.played);
  EXPECT_EQ(stored.PushCountLocal + stored.WinsCountLocal, c.wins);
  EXPECT_EQ(stored.FoldLocalCount, c.folds);
  EXPECT_EQ(stored.FoldCount, c.folds);
  EXPECT_EQ(stored.BonusPlayLocalCount, c.bonusPlayed);
  EXPECT_EQ(stored.BonusFoldLocalCount, c.bonusWon);
  EXPECT_EQ(stored.LoseCountLocal, 0);
  // One record of the round, as it was played from its deal to its end.
  if (c.phase == Phase::Betting) {
    EXPECT_EQ(core::RoundHistory::Shared().Count(), recorded);
  } else {
    ASSERT_EQ(core::RoundHistory::Shared().Count(), recorded + 1);
    const rules::RoundRecord last = core::RoundHistory::Shared().Page(0, 1).at(0);
    EXPECT_EQ(last.balanceBefore, 100000);
    EXPECT_EQ(last.balanceAfter, c.balance);
  }
}

// Bets down before the deal come back. A round left before the decision is kept with Ante,
// Super Bonus and Queens Up taken and is folded when taken up (Queens Up paid 2 x 100); a
// played round is kept with the Play bet taken too and is credited in full when taken up (push
// 200 back, Super Bonus below a straight 100 back, Queens Up 200); what was credited before
// leaving (the push) stays.
const LeaveCase kPhases[] = {
    {"WhileBetting", Phase::Betting, 100000, 0, 0, 100000, 0, 0, 0, 0, 0},
    {"WhileDealing", Phase::Dealing, 99700, 0, 0, 99900, 1, 0, 1, 1, 1},
    {"BeforeTheDecision", Phase::Deciding, 99700, 0, 0, 99900, 1, 0, 1, 1, 1},
    {"WhileAFoldSettles", Phase::Folding, 99700, 1, 1, 99900, 1, 0, 1, 1, 1},
    {"WhileSettling", Phase::Settling, 99600, 0, 0, 100100, 1, 1, 0, 1, 1},
    {"AfterTheMainBet", Phase::AfterTheMainBet, 99800, 1, 0, 100100, 1, 1, 0, 1, 1},
};

std::string CaseName(const ::testing::TestParamInfo<std::tuple<LeaveCase, Way>>& info) {
  constexpr const char* kWays[] = {"Back", "Quit", "PauseThenKill"};
  return kWays[static_cast<int>(std::get<1>(info.param))] + std::string(std::get<0>(info.param).name);
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, Crazy4Leaving,
                         ::testing::Combine(::testing::ValuesIn(kPhases),
                                            ::testing::Values(Way::Back, Way::Quit, Way::PauseThenKill)),
                         CaseName);

// A pause the player comes back from is no way out: the round plays on and counts once, in
// memory and in the store.
TEST_F(Crazy4Table, PausingMidRoundAndPlayingOnCountsTheRoundOnce) {
  OpenTable(3, 100000);
  Do("tap AnteBox");
  Do("tap QueensUp");
  DealStacked("KS KH 9D 7C 4S", "QS JH 8D 6C 3S");
  Do("pause");
  Do("resume");
  Do("tap bet1");
  Do("wait 1");
  Do("pause");  // while settling
  Do("resume");
  Do("wait 6");
  EXPECT_EQ(Win(kQueens), "$100");
  EXPECT_EQ(LocalPlayer::Get().balance, 100100);
  LocalPlayer stored;
  stored.LoadLocalPlayer();
  for (const LocalPlayer* profile : {&LocalPlayer::Get(), &stored}) {
    EXPECT_EQ(profile->balance, 100100);
    EXPECT_EQ(profile->GamePlayedOfflineLocal, 1);
    EXPECT_EQ(profile->PushCountLocal, 1);
    EXPECT_EQ(profile->FoldLocalCount, 0);
    EXPECT_EQ(profile->BonusPlayLocalCount, 1);
    EXPECT_EQ(profile->BonusFoldLocalCount, 1);
  }
  // The next round deals and pays as if no pause had been.
  Do("tap Rebet");
  Do("wait 3");
  EXPECT_EQ(LocalPlayer::Get().balance, 100100 - 300);
}

TEST_F(Crazy4Table, ARoundLeftWhileSettlingIsPaidInFullOnceWhenTakenUp) {
  OpenTable(3, 100000);
  Do("tap AnteBox");
  DealStacked("AS AH 9D 7C 4S", "KS KH 8D 6C 3S");
  Do("tap bet3");
  Do("wait 0.5");
  Do("tap Back");
  Do("tap popDialog/YES Button");
  Do("wait 5");
  EXPECT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "HomeScene");
  EXPECT_EQ(LocalPlayer::Get().balance, 100000 - 200 - 300) << "nothing is credited behind the player's back";
  EXPECT_EQ(LocalPlayer::Get().WinsCountLocal, 0);

  Reopen(3);
  Do("wait 8");
  EXPECT_EQ(LocalPlayer::Get().balance, 100000 - 200 - 300 + 800 + 100);
  EXPECT_EQ(LocalPlayer::Get().WinsCountLocal, 1);
  EXPECT_EQ(LocalPlayer::Get()._lastwin, 0);
  EXPECT_EQ(Win(kPlay), "$300");
  // Finished once: opening the table again deals afresh.
  Reopen(3);
  Do("wait 8");
  EXPECT_EQ(LocalPlayer::Get().balance, 100000 - 200 - 300 + 800 + 100);
  EXPECT_TRUE(Shown("ControlButtons/Deal"));
}

// The hub marks the table button and the lobby the table while a round is kept, until it is
// finished.
TEST_F(Crazy4Table, TheHubAndTheLobbyMarkAKeptRound) {
  OpenTable(3, 100000);
  Do("tap AnteBox");
  DealStacked("KS KH 9D 7C 4S", "AS AH 8D 6C 3S");
  Do("tap Back");
  Do("tap popDialog/YES Button");
  Do("wait 1");
  EXPECT_TRUE(Shown("Crazy4Poker/KeptRound"));
  Do("tap HomeCanvas/Crazy4Poker");
  Do("wait 1");
  EXPECT_EQ(TextAt("Table3/LockText"), "ROUND TO FINISH");
  EXPECT_EQ(TextAt("Table2/LockText"), "");
  Do("tap Table3/PlayButton");
  Do("wait 3");
  Do("tap Fold");
  Do("wait 6");
  Do("tap Back");
  Do("tap popDialog/YES Button");
  Do("wait 1");
  EXPECT_FALSE(Shown("Crazy4Poker/KeptRound"));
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
