// Leaving the table in every phase of a round, by Back, by quitting and by a pause the system
// ends with a kill: the round is settled first, so leaving never makes or loses coins, and the
// stored profile says what happened. A pause the player comes back from plays on.
#include "Crazy4Flow.h"

namespace {

using core::LocalPlayer;

enum class Phase { Betting, Dealing, Deciding, Folding, Settling, AfterTheMainBet };
enum class Way { Back, Quit, PauseThenKill };

struct LeaveCase {
  const char* name;
  Phase phase;
  std::int64_t balance;  // after leaving, from 100000 with Ante 100 and Queens Up 100 on table 3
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

TEST_P(Crazy4Leaving, SettlesTheRoundFirst) {
  const auto& [c, way] = GetParam();
  OpenTable(3, 100000);
  PlayUntil(c.phase);
  Leave(way);

  LocalPlayer stored;
  stored.LoadLocalPlayer();  // what the store holds
  EXPECT_EQ(stored.balance, c.balance);
  EXPECT_EQ(stored.GamePlayedOfflineLocal, c.played);
  EXPECT_EQ(stored.PushCountLocal + stored.WinsCountLocal, c.wins);
  EXPECT_EQ(stored.FoldLocalCount, c.folds);
  EXPECT_EQ(stored.FoldCount, c.folds);
  EXPECT_EQ(stored.BonusPlayLocalCount, c.bonusPlayed);
  EXPECT_EQ(stored.BonusFoldLocalCount, c.bonusWon);
  EXPECT_EQ(stored.LoseCountLocal, 0);
}

// Bets down before the deal come back; a round left before the decision is a fold (Ante and
// Super Bonus lost, Queens Up paid 2 x 100); a played round is credited in full (push 200 back,
// Super Bonus below a straight 100 back, Queens Up 200).
const LeaveCase kPhases[] = {
    {"WhileBetting", Phase::Betting, 100000, 0, 0, 0, 0, 0},
    {"WhileDealing", Phase::Dealing, 99900, 1, 0, 1, 1, 1},
    {"BeforeTheDecision", Phase::Deciding, 99900, 1, 0, 1, 1, 1},
    {"WhileAFoldSettles", Phase::Folding, 99900, 1, 0, 1, 1, 1},
    {"WhileSettling", Phase::Settling, 100100, 1, 1, 0, 1, 1},
    {"AfterTheMainBet", Phase::AfterTheMainBet, 100100, 1, 1, 0, 1, 1},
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
