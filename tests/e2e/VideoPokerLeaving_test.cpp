// Leaving a machine in the middle of a round, by Back, by quitting or by a pause the system
// ends: the stored profile, read back, keeps the stake that was taken and counts the round as
// dealt, but neither as lost nor as won; after a restart the machine takes the round up again
// (the same cards, the holds and draws already made) and the player finishes it there, counted
// once.
#include "VideoPokerFlow.h"
#include "core/RoundHistory.h"
#include "core/GameRewards.h"
#include "core/RewardRecords.h"
#include "engine/JsonRecord.h"

namespace {

using core::LocalPlayer;

// What the stored profile says of the round, read back through a fresh load.
struct StoredRound {
  std::int64_t balance = 0;
  std::int64_t wins = 0, losses = 0;
  std::int64_t rounds = 0, betTotal = 0, winTotal = 0;
  std::int64_t winningRounds = 0, losingRounds = 0;
  std::int32_t topBandHands = 0, totalPercentage = 0;
  bool operator==(const StoredRound&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StoredRound& s) {
  return out << "{balance " << s.balance << ", wins " << s.wins << ", losses " << s.losses << ", rounds " << s.rounds
             << ", bet " << s.betTotal << ", won " << s.winTotal << ", winning rounds " << s.winningRounds
             << ", losing rounds " << s.losingRounds << ", top-band hands " << s.topBandHands << ", progress "
             << s.totalPercentage << "}";
}

// What the store holds, read into a profile of its own so the live one plays on untouched.
StoredRound ReadBackStoredProfile() {
  LocalPlayer stored;
  stored.LoadLocalPlayer();
  core::PlayerStatistics stats;
  EXPECT_TRUE(engine::json::Overwrite(stats, stored.PlayerStats)) << "stored statistics: " << stored.PlayerStats;
  return {stored.balance.get(),  stored.WinsCount, stored.LoseCount,
          stats.TRoundNo,        stats.TBetAmt,    stats.TwinAmt,
          stats.MaxWinNo,        stats.MpPlayedNo, stored.CountOfplayedGamesHand3,
          stored.TotalPercentage};
}

struct RoundCase {
  const char* name;
  const char* mode;
  const char* deck;
  const char* playUntilLeaving;  // driver commands after the deck is stacked, split by ';'
  StoredRound stored;            // after leaving
  const char* finish;            // after the machine is opened again
  StoredRound finished;
};
void PrintTo(const RoundCase& round, std::ostream* out) { *out << round.name; }

// Table 1000, stake 1000 (the table maximum: at level 0 each hand is 1 of the 7 that fill the level).
// Left, a round is dealt and counted as such; nothing is won or lost yet.
constexpr StoredRound kDealtOnly{49000, 0, 0, 1, 1000, 0, 0, 0, 1, 14};
// The five replacements of a hand held on nothing: no pair.
constexpr StoredRound kLost{49000, 0, 1, 1, 1000, 0, 0, 1, 1, 14};
constexpr StoredRound kJacks{51000, 1, 0, 1, 1000, 2000, 1, 0, 1, 14};
// Three Way Action, a dealt royal (4000 x 1000 and the stake), a draw on nothing, three nines in
// Draw Blue (1 x 1000 and the stake).
constexpr StoredRound kRoyalThenNines{4052000, 1, 0, 1, 1000, 4003000, 1, 0, 1, 14};
// ... a pair of fives dealt, nothing drawn, three nines in Draw Blue.
constexpr StoredRound kFivesThenNines{53000, 1, 0, 1, 1000, 4000, 1, 0, 1, 14};

const RoundCase kRounds[] = {
    {"JacksOrBetterWhileDealing", "JacksOrBetter", "2H 5D 9C KS 3D 2C 7D 3H 4S 6C", "tap Deal;wait 1", kDealtOnly,
     "wait 3.2;tap Draw;wait 3.2", kLost},
    // Holds not yet drawn are the player's to choose again.
    {"JacksOrBetterWhileHolding", "JacksOrBetter", "2H 5D 9C KS 3D 2C 7D 3H 4S 6C", "tap Deal;wait 3.2;tap Card1",
     kDealtOnly, "wait 3.2;tap Draw;wait 3.2", kLost},
    // The replacements are chosen when Draw is tapped: the round draws them again and pays.
    {"JacksOrBetterWhileDrawing", "JacksOrBetter", "JS JH 5C 8D 9S 2C 7D 3H",
     "tap Deal;wait 3.2;tap Card1;tap Card2;tap Draw;wait 0.3", kDealtOnly, "wait 6.4", kJacks},
    // Three of a kind pays 1 x 1000 and the stake on Deuces Wild as jacks or better do elsewhere.
    {"DeucesWildWhileDrawing", "DeuceWild", "KS KH KD 8D 9S 3C 7D",
     "tap Deal;wait 3.2;tap Card1;tap Card2;tap Card3;tap Draw;wait 0.3", kDealtOnly, "wait 6.4", kJacks},
    {"DoubleDoubleBonusWhileHolding", "DoubleDoubleBonus", "JS JH 5C 8D 9S 3C 7D 4H 6S TC",
     "tap Deal;wait 3.2;tap Card1", kDealtOnly, "wait 3.2;tap Draw;wait 3.2", kLost},
    {"ThreeWayAfterADealtRoyal", "ThreeWayAction", "TS JS QS KS AS 2C 7D 9H 3S QC 9D 9S", "tap Deal;wait 3.2",
     kDealtOnly, "wait 3.2;tap Draw;wait 3.2;tap Draw Blue;wait 3.2", kRoyalThenNines},
    {"ThreeWayBeforeDrawBlue", "ThreeWayAction", "5S 5H 9C JD KS 2C 7D 9H 3S QC 9D 9S",
     "tap Deal;wait 3.2;tap Draw;wait 3.2", kDealtOnly, "wait 6.4;tap Draw Blue;wait 3.2", kFivesThenNines},
    {"ThreeWayWhileDrawingBlue", "ThreeWayAction", "5S 5H 9C JD KS 2C 7D 9H 3S QC 9D 9S",
     "tap Deal;wait 3.2;tap Draw;wait 3.2;tap Draw Blue;wait 0.3", kDealtOnly, "wait 9.6", kFivesThenNines},
    {"ThreeWayWhileDealing", "ThreeWayAction", "TS JS QS KS AS 2C 7D 9H 3S QC 9D 9S", "tap Deal;wait 1", kDealtOnly,
     "wait 3.2;tap Draw;wait 3.2;tap Draw Blue;wait 3.2", kRoyalThenNines},
};

std::string DeckName(const std::string& mode) {
  if (mode == "ThreeWayAction") return "twa";
  if (mode == "DeuceWild") return "deuces";
  if (mode == "DoubleDoubleBonus") return "ddb";
  return "jacks";
}

const char* const kWaysOut[] = {"back", "quit", "pause", "pause-then-back"};

class VideoPokerLeaving : public VideoPokerFlow,
                          public ::testing::WithParamInterface<std::tuple<RoundCase, const char*>> {
 protected:
  void Play(const std::string& commands) {
    std::stringstream list(commands);
    for (std::string command; std::getline(list, command, ';');) Do(command);
  }
  void Leave(const std::string& way) {
    if (way == "pause" || way == "pause-then-back") Do("pause");
    if (way == "pause-then-back") Do("resume");
    if (way == "quit") Do("quit");
    if (way == "back" || way == "pause-then-back") {
      Do("tap Back");
      Do("tap YES Button");
      Do("wait 0.1");
      ASSERT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "HomeScene");
    }
  }
};

TEST_P(VideoPokerLeaving, KeepsTheRoundToBeFinishedAfterARestart) {
  const auto& [round, way] = GetParam();
  OpenMachine(round.mode, "1000");
  const std::int64_t recorded = core::RoundHistory::Shared().Count();
  Do("stack-deck " + DeckName(round.mode) + " " + round.deck);
  Play(round.playUntilLeaving);
  Leave(way);
  EXPECT_EQ(ReadBackStoredProfile(), round.stored);

  // A restart on the stored profile, and the same machine chosen again.
  LocalPlayer::ResetToUnloaded();
  LocalPlayer::Get().LoadLocalPlayer();
  core::GameRewards::playerStats = {};
  EXPECT_TRUE(engine::json::Overwrite(core::GameRewards::playerStats, LocalPlayer::Get().PlayerStats));
  ReopenMachine(round.mode);
  Play(round.finish);
  EXPECT_EQ(ReadBackStoredProfile(), round.finished);
  EXPECT_TRUE(Shown("Deal")) << "the round is over";
  for (int game = 0; game < videopoker::kGameTypeCount; ++game)
    EXPECT_FALSE(videopoker::KeptMachineRound::Has(static_cast<videopoker::GameType>(game)));
  // One record of the round, as it was played from its deal to its end.
  ASSERT_EQ(core::RoundHistory::Shared().Count(), recorded + 1);
  const rules::RoundRecord last = core::RoundHistory::Shared().Page(0, 1).at(0);
  EXPECT_EQ(last.balanceBefore, 50000);
  EXPECT_EQ(last.balanceAfter, round.finished.balance);
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, VideoPokerLeaving,
                         ::testing::Combine(::testing::ValuesIn(kRounds), ::testing::ValuesIn(kWaysOut)),
                         [](const auto& info) {
                           std::string way = std::get<1>(info.param);
                           std::erase(way, '-');
                           return std::string(std::get<0>(info.param).name) + "_" + way;
                         });

// The hub marks the machines' button while a machine keeps a round, until it is finished.
TEST_F(VideoPokerFlow, TheHubMarksAKeptRound) {
  OpenMachine("JacksOrBetter", "1000");
  Do("stack-deck jacks 2H 5D 9C KS 3D 2C 7D 3H 4S 6C");
  Do("tap Deal");
  Do("wait 3.2");
  Do("tap Back");
  Do("tap YES Button");
  Do("wait 0.5");
  EXPECT_TRUE(Shown("HomeCanvas/VideoPoker/KeptRound"));
  EXPECT_FALSE(Shown("HomeCanvas/Crazy4Poker/KeptRound"));
  ReopenMachine("JacksOrBetter");
  Do("wait 3.2");
  Do("tap Draw");
  Do("wait 3.2");
  Do("tap Back");
  Do("tap YES Button");
  Do("wait 0.5");
  EXPECT_FALSE(Shown("HomeCanvas/VideoPoker/KeptRound"));
}

// The stake of a kept round was taken: choosing the machine again needs no table the balance
// opens, so a round that took the last coins is finished too.
TEST_F(VideoPokerFlow, AKeptRoundThatTookTheLastCoinsIsFinished) {
  LocalPlayer::Get().balance = 1000;
  OpenMachine("JacksOrBetter", "1000");
  Do("stack-deck jacks JS JH 5C 8D 9S 2C 7D 3H");
  Do("tap Deal");
  Do("wait 3.2");
  Do("tap Back");
  Do("tap YES Button");
  Do("wait 0.5");
  EXPECT_EQ(LocalPlayer::Get().balance, 0);
  ReopenMachine("JacksOrBetter");
  Do("wait 3.2");
  Do("tap Card1");
  Do("tap Card2");
  Do("tap Draw");
  Do("wait 3.2");
  EXPECT_EQ(ReadBackStoredProfile().balance, 2000);
}

// A kept round is taken up at its table and at the stake per hand it was dealt with, and the
// stake controls work on from there.
TEST_F(VideoPokerFlow, AKeptRoundKeepsItsStakeAndItsTable) {
  LocalPlayer::Get().balance = 50000;
  OpenMachine("JacksOrBetter", "10000");
  Do("tap Bet Down");  // 9000 a hand
  Do("stack-deck jacks 2H 5D 9C KS 3D 2C 7D 3H 4S 6C");
  Do("tap Deal");
  Do("wait 1");
  Do("tap Back");
  Do("tap YES Button");
  Do("wait 0.5");
  ReopenMachine("JacksOrBetter");
  EXPECT_EQ(TextAt("Bet Text"), "BET: 9K");
  Do("wait 3.2");
  Do("tap Draw");
  Do("wait 3.2");
  EXPECT_EQ(ReadBackStoredProfile().balance, 50000 - 9000);
  Do("tap Bet Down");
  EXPECT_EQ(TextAt("Bet Text"), "BET: 8K");
}

// A kept round dealt at a multiplier comes back at it, its column marked on the pay table.
TEST_F(VideoPokerFlow, AKeptRoundMarksItsMultipliersColumn) {
  OpenMachine("DoubleDoubleBonus", "1000");
  Do("tap BetX");
  Do("tap BetX");
  Do("tap Deal");
  Do("wait 1");
  Do("tap Back");
  Do("tap YES Button");
  Do("wait 0.5");
  ReopenMachine("DoubleDoubleBonus");
  EXPECT_EQ(TextAt("BetX Text"), " x3");
  auto* columns = engine::GameObject::Find("Double Double Bonus Table/Columns");
  ASSERT_NE(columns, nullptr);
  for (std::size_t column = 0; column < columns->childCount(); ++column)
    EXPECT_EQ(columns->GetChild(column)->activeSelf(), column == 2) << "column x" << column + 1;
}

// A pause is no way out when the player comes back: the round plays on and counts once.
TEST_F(VideoPokerFlow, PausingMidRoundAndPlayingOnCountsTheRoundOnce) {
  OpenMachine("JacksOrBetter", "1000");
  Do("stack-deck jacks JS JH 5C 8D 9S 2C 7D 3H");
  Do("tap Deal");
  Do("wait 3.2");
  Do("pause");
  Do("resume");
  Do("tap Card1");
  Do("tap Card2");
  Do("tap Draw");
  Do("wait 2.2");
  EXPECT_EQ(TextAt("Winning Hand Text"), "Congratulations! You have a Jacks or Better !");
  EXPECT_EQ(ReadBackStoredProfile(), (StoredRound{51000, 1, 0, 1, 1000, 2000, 1, 0, 1, 14}));
}

}  // namespace
