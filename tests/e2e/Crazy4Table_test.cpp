// Whole table rounds on stacked deals, driven through the automation driver: every credit,
// text and counter a round changes, the betting refusals, Undo and Rebet.
#include <functional>
#include <regex>

#include "Crazy4Flow.h"
#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "platform/PlatformLinks.h"

namespace {

using core::LocalPlayer;

// Plays table rounds from the first chip to the settled result and checks the balance, the texts
// and the counters they leave. A test opens a table by index with a starting balance, taps bets,
// deals a stacked player and dealer hand, then decides with a Play bet or Fold. Results are read
// from the scene by path and from the shared LocalPlayer and GameRewards state. Parameterised
// suites cover the payout cases and the player's picture, and the last tests cover large amounts,
// chips in flight and the statistics panel.
TEST_F(Crazy4Table, AnteAndTriplePlayBeatAQualifyingDealer) {
  OpenTable(3, 100000);  // chips 100, 500, 1000, 2000
  Do("tap AnteBox");
  // One tap on AnteBox stakes the chip twice, 100 on Ante and 100 on Super Bonus.
  EXPECT_EQ(LocalPlayer::Get().balance, 99800);
  EXPECT_EQ(TextAt("TotalBets"), "$200");
  DealStacked("AS AH 9D 7C 4S", "KS KH 8D 6C 3S");
  ASSERT_TRUE(Shown("bet3")) << "a pair of aces offers the 3x Play";
  Decide("bet3");

  // The 3x Play costs 300. Ante and Play return 200 and 600 with their winnings, which makes the
  // 800, and the Super Bonus stake of 100 comes back.
  EXPECT_EQ(LocalPlayer::Get().balance, 99800 - 300 + 800 + 100);
  EXPECT_EQ(TextAt("ResultTxtParent/Message/Text"), "You win.");
  // The text beside a bet shows the winnings without the stake, while TotalWins counts the stakes
  // returned too: 200 + 600 + 100 = 900.
  EXPECT_EQ(Win(kAnte), "$100");
  EXPECT_EQ(Win(kPlay), "$300");
  EXPECT_EQ(Win(kSuper), "Push");
  EXPECT_EQ(TextAt("TotalWins"), "$900");
  EXPECT_EQ(LocalPlayer::Get().WinsCount, 1);
  EXPECT_EQ(LocalPlayer::Get().WinsCountLocal, 1);
  EXPECT_EQ(LocalPlayer::Get().GamePlayedOfflineLocal, 1);
  EXPECT_EQ(LocalPlayer::Get().GamePlayedOffline, 1);
  EXPECT_EQ(LocalPlayer::Get()._lastwin, 0);
  EXPECT_EQ(core::GameRewards::playerStats.MaxWinNo, 1);
  EXPECT_EQ(core::GameRewards::RewardsTaskVariable.RoundCount, 1);
  // Ante and Super Bonus count twice toward the bet task, the Play bet once.
  EXPECT_EQ(core::GameRewards::RewardsTaskVariable.Bet, 2 * 200 + 300);
  EXPECT_TRUE(Shown("Clear"));
  EXPECT_TRUE(Shown("Rebet"));
  EXPECT_FALSE(Shown("Deal"));
}

// One round and its expected outcome. The credited amount includes returned stakes, the texts are
// the ones beside each bet, and an empty text means that nothing is shown there.
struct RoundCase {
  const char* why;
  bool queens;
  const char* player;
  const char* dealer;
  const char* decision;
  std::int64_t credited;
  const char* message;
  const char* anteText;
  const char* superText;
  const char* queensText;
  std::int64_t pushes, losses, bonusPlayed, bonusWon, lastwin;
};

class Crazy4Rounds : public Crazy4Table, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(Crazy4Rounds, CreditsTextsAndCounters) {
  const RoundCase& c = GetParam();
  OpenTable(3, 100000);
  Do("tap AnteBox");
  if (c.queens) Do("tap QueensUp");
  // Ante and Super Bonus take 100 each, and Queens Up another 100 when the row asks for it.
  const std::int64_t staked = c.queens ? 300 : 200;
  DealStacked(c.player, c.dealer);
  // Only the single Play and Fold are priced here; a row deciding "bet3" would need 300.
  const std::int64_t play = std::string(c.decision) == "bet1" ? 100 : 0;
  Decide(c.decision);
  EXPECT_EQ(LocalPlayer::Get().balance, 100000 - staked - play + c.credited) << c.why;
  // The plain number works because the rows credit less than 1000; larger amounts appear
  // shortened, such as "$1.5K".
  EXPECT_EQ(TextAt("TotalWins"), "$" + std::to_string(c.credited)) << c.why;
  EXPECT_EQ(TextAt("ResultTxtParent/Message/Text"), c.message) << c.why;
  EXPECT_EQ(Win(kAnte), c.anteText) << c.why;
  EXPECT_EQ(Win(kSuper), c.superText) << c.why;
  EXPECT_EQ(Win(kQueens), c.queensText) << c.why;
  EXPECT_EQ(LocalPlayer::Get().PushCountLocal, c.pushes) << c.why;
  // A fold is not counted as a loss; it has its own counters, checked in the fold test below.
  EXPECT_EQ(LocalPlayer::Get().LoseCountLocal, c.losses) << c.why;
  EXPECT_EQ(LocalPlayer::Get().BonusPlayCount, c.bonusPlayed) << c.why;
  // BonusFoldCount rises when Queens Up wins: it is 1 for the pairs of queens and kings, and 0 for
  // the losing jacks.
  EXPECT_EQ(LocalPlayer::Get().BonusFoldCount, c.bonusWon) << c.why;
  EXPECT_EQ(LocalPlayer::Get()._lastwin, c.lastwin) << c.why;
  // A folded hand counts as played too.
  EXPECT_EQ(LocalPlayer::Get().GamePlayedOfflineLocal, 1) << c.why;
}

// Each bet is 100. When the dealer does not qualify, Ante, Super Bonus and Play are handed back,
// 300 in all, and a winning Queens Up adds its 100 stake and 100 won. The flush credits 200 each
// for Ante and Play, then 100 plus 150 for the Super Bonus, 650 together. After the fold only
// Queens Up pays, 200.
INSTANTIATE_TEST_SUITE_P(
    Deals, Crazy4Rounds,
    ::testing::Values(
        RoundCase{"queen-high dealer does not qualify", false, "8S 8H 6D 5C 2S", "QS JH 9D 7C 4S", "bet1", 300,
                  "Dealer does not qualify", "Push", "Push", "", 1, 0, 0, 0, 0},
        RoundCase{"Super Bonus on a flush pays 3 to 2", false, "AH JH 8H 4H 2C", "KS KD QS 7C 3S", "bet1", 400 + 250,
                  "You win.", "$100", "$150", "", 0, 0, 0, 0, 0},
        RoundCase{"Queens Up on a pair of jacks is lost", true, "JS JH 9D 7C 4S", "QS TH 8D 6C 3S", "bet1", 300,
                  "Dealer does not qualify", "Push", "Push", "$0", 1, 0, 1, 0, 0},
        RoundCase{"Queens Up on a pair of queens pays 1 to 1", true, "QS QH 9D 7C 4S", "JS TH 8D 6C 3S", "bet1",
                  300 + 200, "Dealer does not qualify", "Push", "Push", "$100", 1, 0, 1, 1, 0},
        RoundCase{"a qualifying dealer's higher hand takes Ante, Play and a Super Bonus below a straight", false,
                  "KS KH 9D 7C 4S", "AS AH 8D 6C 3S", "bet1", 0, "You lose.", "$0", "$0", "", 0, 1, 0, 0, 1},
        RoundCase{"a fold loses Ante and Super Bonus but the Queens Up pair of kings is paid", true,
                  "KS KH 9D 7C 4S", "AS AH 8D 6C 3S", "Fold", 200, "", "$0", "$0", "$100", 0, 0, 1, 1, 0}));

TEST_F(Crazy4Table, FoldCountsAndRebetRestoresTheFoldedBets) {
  OpenTable(3, 100000);
  Do("tap AnteBox");
  Do("tap QueensUp");
  DealStacked("KS KH 9D 7C 4S", "AS AH 8D 6C 3S");
  Decide("Fold");
  EXPECT_EQ(LocalPlayer::Get().FoldCount, 1);
  EXPECT_EQ(LocalPlayer::Get().FoldLocalCount, 1);
  // Copied before Rebet moves it: 100000 less 300 staked plus 200 for Queens Up is 99900.
  const std::int64_t before = LocalPlayer::Get().balance;
  Do("tap Rebet");
  Do("wait 4");
  EXPECT_EQ(LocalPlayer::Get().balance, before - 300);
  EXPECT_EQ(Bet(kAnte), "$100");
  EXPECT_EQ(Bet(kSuper), "$100");
  // Queens Up was won and already credited, yet Rebet stakes it again from the balance like the
  // two lost bets.
  EXPECT_EQ(Bet(kQueens), "$100");
  EXPECT_EQ(TextAt("TotalBets"), "$300");
  EXPECT_TRUE(Shown("Deal"));
  // The restored bets play a round like fresh ones.
  DealStacked("QS QH 9D 7C 4S", "JS TH 8D 6C 3S");
  Decide("bet1");
  EXPECT_EQ(TextAt("ResultTxtParent/Message/Text"), "Dealer does not qualify");
  EXPECT_EQ(Win(kQueens), "$100");
}

TEST_F(Crazy4Table, RebetAfterAPlayedRoundLeavesThePlayBetOut) {
  OpenTable(3, 100000);
  Do("tap chipMid");  // 500
  Do("tap AnteBox");
  Do("tap QueensUp");
  DealStacked("AS AH 9D 7C 4S", "KS KH 8D 6C 3S");
  Decide("bet3");
  const std::int64_t before = LocalPlayer::Get().balance;
  Do("tap Rebet");
  Do("wait 4");
  // Ante, Super Bonus and Queens Up take 500 each. The 3x Play of the last round was 1500 by
  // itself, so repeating it would have cost 3000.
  EXPECT_EQ(LocalPlayer::Get().balance, before - 1500);
  EXPECT_EQ(TextAt("TotalBets"), "$1.5K");
  EXPECT_EQ(Bet(kAnte), "$500");
  // A Play bet that was not placed has an empty text, unlike a bet taken back by Undo, which reads
  // "$0".
  EXPECT_EQ(Bet(kPlay), "");
  EXPECT_EQ(Bet(kQueens), "$500");
}

TEST_F(Crazy4Table, UndoRefundsEveryBetAndKeepsTheTaskCounter) {
  OpenTable(3, 100000);
  Do("tap AnteBox");
  Do("tap AnteBox");
  Do("tap QueensUp");
  // Two Ante taps cost 200 each with their Super Bonus, and Queens Up costs 100.
  EXPECT_EQ(LocalPlayer::Get().balance, 100000 - 500);
  EXPECT_EQ(Bet(kAnte), "$200");
  // Gives the chips time to land; Undo during their flight has its own test.
  Do("wait 1");
  Do("tap Undo");
  Do("wait 1");
  EXPECT_EQ(LocalPlayer::Get().balance, 100000);
  EXPECT_EQ(Bet(kAnte), "$0");
  EXPECT_EQ(Bet(kSuper), "$0");
  EXPECT_EQ(Bet(kQueens), "$0");
  EXPECT_EQ(TextAt("TotalBets"), "$0");
  // The counter still stands at twice the 500 staked after the refund, so Undo gives back money
  // but not task progress.
  EXPECT_EQ(core::GameRewards::RewardsTaskVariable.Bet, 2 * 500);
  EXPECT_TRUE(Shown("Deal"));
  Do("tap Undo");
  EXPECT_TRUE(OnScreen("No bets on the table to undo"));
}

TEST_F(Crazy4Table, DealWithoutAnAnteAsksForABetAndStillCountsTheTap) {
  OpenTable(3, 100000);
  Do("tap Deal");
  EXPECT_TRUE(OnScreen("Place bet first"));
  // A Queens Up bet alone is not enough to deal: the second tap is refused with the same message.
  Do("tap QueensUp");
  // Both refusals show the same text, so the first must be gone before the second can prove
  // anything.
  Do("wait 11");  // the first dialog goes away
  Do("tap Deal");
  EXPECT_TRUE(OnScreen("Place bet first"));
  // Both refused taps are counted here, while RoundCount stays at 0 because no round was dealt.
  EXPECT_EQ(LocalPlayer::Get().GamePlayedOffline, 2);
  EXPECT_EQ(core::GameRewards::RewardsTaskVariable.RoundCount, 0);
  EXPECT_TRUE(Shown("Deal"));
}

TEST_F(Crazy4Table, TableMaximumLooksAtTheBetsAlreadyDown) {
  OpenTable(0, 100000);  // chips 10, 20, 30, 50; maximum 1000
  EXPECT_EQ(TextAt("chip777/Label"), "50");
  Do("tap chip777");
  // Ten chips bring the table to 1000; the eleventh is still taken, the twelfth is not.
  for (int i = 0; i < 11; ++i) Do("tap AnteBox");
  // Eleven chips of 50 make 550 on Ante and as much on Super Bonus, 1100 in all. The last one was
  // accepted because the table held 1000 before it, which is not yet above the maximum.
  EXPECT_EQ(Bet(kAnte), "$550");
  EXPECT_FALSE(OnScreen("You have reached table max limit"));
  Do("tap AnteBox");
  EXPECT_TRUE(OnScreen("You have reached table max limit"));
  EXPECT_EQ(Bet(kAnte), "$550");
  // The refused chip costs nothing.
  EXPECT_EQ(LocalPlayer::Get().balance, 100000 - 1100);
}

TEST_F(Crazy4Table, AnteNeedsTwiceTheChipInTheBalance) {
  // The 50 chip needs 100 for Ante and Super Bonus together, so 99 is one short.
  OpenTable(0, 99);
  Do("tap chip777");
  Do("tap AnteBox");
  EXPECT_TRUE(OnScreen("You don't have enough balance!!!"));
  EXPECT_EQ(LocalPlayer::Get().balance, 99);
  // The refusal must not leave Deal disabled.
  EXPECT_TRUE(engine::GameObject::Find("Deal")->GetComponent<engine::Button>()->interactable);

  // Exactly twice the chip is enough, and the bet may take the balance down to 0.
  OpenTable(0, 100);
  Do("tap chip777");
  Do("tap AnteBox");
  EXPECT_EQ(LocalPlayer::Get().balance, 0);
  EXPECT_EQ(Bet(kAnte), "$50");
  EXPECT_EQ(Bet(kSuper), "$50");
}

TEST_F(Crazy4Table, APlayBetTheBalanceCannotCoverIsRefused) {
  OpenTable(3, 400);
  Do("tap AnteBox");  // balance 200
  DealStacked("AS AH 9D 7C 4S", "KS KH 8D 6C 3S");
  // The 3x Play would cost 300 with 200 left; the single Play at 100 is still affordable.
  Do("tap bet3");
  EXPECT_TRUE(OnScreen("You don't have enough balance!!!"));
  EXPECT_EQ(LocalPlayer::Get().balance, 200);
  // A refused Play leaves the decision open, so the player can still choose a smaller bet or fold.
  EXPECT_TRUE(Shown("bet1"));
  EXPECT_TRUE(Shown("Fold"));
  Do("wait 11");
  Decide("bet1");
  // The single Play leaves 100. Ante and Play then return 200 each, and the Super Bonus pushes
  // with its 100.
  EXPECT_EQ(LocalPlayer::Get().balance, 100 + 400 + 100);
}

TEST_F(Crazy4Table, PairOfKingsOffersOnlyTheSinglePlay) {
  OpenTable(3, 100000);
  Do("tap AnteBox");
  DealStacked("KS KH 9D 7C 4S", "AS AH 8D 6C 3S");
  // A pair of aces offers the 3x Play in the other tests; kings, one rank lower, do not.
  EXPECT_FALSE(Shown("bet3"));
  EXPECT_TRUE(Shown("bet1"));
  // The pair is highlighted, the other three cards dimmed.
  EXPECT_EQ(engine::GameObject::Find("PlayerCards/Card0")->GetComponent<engine::Image>()->color.a, 1.f);
  // Card2 is the nine, outside the pair, since the cards lie in the order they were stacked.
  EXPECT_EQ(engine::GameObject::Find("PlayerCards/Card2")->GetComponent<engine::Image>()->color.a, 0.5f);
  // The dealer's cards stay face down until the player decides.
  EXPECT_EQ(engine::GameObject::Find("DealerCards/Card0")->GetComponent<engine::Image>()->sprite, "card/back/Normal");
}

TEST_F(Crazy4Table, SettledRoundIsSavedToTheProfileStore) {
  OpenTable(3, 100000);
  Do("tap AnteBox");
  DealStacked("AH JH 8H 4H 2C", "KS KD QS 7C 3S");
  Decide("bet1");
  const std::int64_t settled = LocalPlayer::Get().balance;
  // Wiping the value in memory means the settled amount can only come back from the store.
  LocalPlayer::Get().balance = 0;
  LocalPlayer::Get().LoadLocalPlayer();
  EXPECT_EQ(LocalPlayer::Get().balance, settled);
  EXPECT_EQ(settled, 100000 - 300 + 650);
}

TEST_F(Crazy4Table, AFullLevelBarRaisesTheLevelAndPaysTheLevelUpBonus) {
  OpenTable(3, 100000);
  LocalPlayer::Get().level = 10;
  // The progress fields are set after the table is open, so that opening it cannot replace them.
  LocalPlayer::Get().levelProgress = 100.f;  // the bar as the machines leave it, full
  LocalPlayer::Get().TotalPercentage = 100;
  LocalPlayer::Get().Percentage1 = 100;
  LocalPlayer::Get().CountOfplayedGamesHand1 = 20;
  Do("tap AnteBox");
  DealStacked("KS KH 9D 7C 4S", "AS AH 8D 6C 3S");
  Decide("bet1");  // lost: nothing credited, so the balance moves by the bonus alone
  const std::int64_t bonus = LocalPlayer::Get().balance - (100000 - 300);
  // From level 10 the bonus is a multiple of 500 between 5500 and 10000, so the test checks its
  // range and step instead of one amount.
  EXPECT_GE(bonus, 5500);
  EXPECT_LE(bonus, 5000 + 10 * 500);
  EXPECT_EQ(bonus % 500, 0);
  // The amount in the message is the one measured from the balance, so what is announced and what
  // is paid must agree.
  EXPECT_TRUE(OnScreen("Congratulations!\nNew Level unlocked.\n +" + std::to_string(bonus) + " Bonus Chips"));
  EXPECT_EQ(TextAt("Playerlevel"), "Level: 11");
  EXPECT_TRUE(LocalPlayer::Get().Dailyunlocktask);
  const std::int64_t shown = LocalPlayer::Get().balance;
  // Reloading shows that the bonus and the new level were saved, not just held in memory.
  LocalPlayer::Get().LoadLocalPlayer();
  EXPECT_EQ(LocalPlayer::Get().balance, shown);
  EXPECT_EQ(LocalPlayer::Get().level, 11);
  // The new level starts from nothing, at the table and at the machines.
  EXPECT_EQ(LocalPlayer::Get().levelProgress, 0.f);
  EXPECT_EQ(LocalPlayer::Get().TotalPercentage, 0);
  EXPECT_EQ(LocalPlayer::Get().CountOfplayedGamesHand1, 0);
}

TEST_F(Crazy4Table, TableRoundsKeepTheProgressBuiltAtTheMachines) {
  OpenTable(3, 100000);
  // Plays one machine hand without stacking the deck: its result does not matter, only the
  // progress it adds.
  auto machineHand = [this] {
    engine::Engine::Get().scenes().LoadScene("VP_GameModeScene");
    driver.RunFrames(2);
    Do("tap JacksOrBetter");
    Do("tap 1000");
    Do("wait 0.6");
    Do("tap Deal");
    Do("wait 3.2");
    Do("tap Draw");
    Do("wait 3.2");
  };
  machineHand();
  const float machineProgress = LocalPlayer::Get().levelProgress;
  // With no progress built up, the equality checks below would pass without showing that anything
  // was kept.
  ASSERT_GT(machineProgress, 0.f);

  // The table index is set before the scene loads, so that the scene opens at that table.
  core::GameVar::joinedRoomIndex = 3;
  engine::Engine::Get().scenes().LoadScene("VP_GameScene");
  driver.RunFrames(2);
  for (int round = 0; round < 2; ++round) {
    // The first round stakes the 2000 chip; the second uses the 100 chip picked at the end of the
    // first pass.
    if (round == 0) Do("tap chip777");  // the highest chip once, the lowest after
    Do("tap AnteBox");
    DealStacked("KS KH 9D 7C 4S", "AS AH 8D 6C 3S");
    Decide("bet1");
    EXPECT_FALSE(OnScreen("Congratulations!")) << round;
    Do("tap Clear");
    Do("wait 3");
    Do("tap chipLow");
  }
  EXPECT_EQ(LocalPlayer::Get().level, 5);
  // Compared exactly: table rounds must leave the progress untouched, whatever the stake.
  EXPECT_EQ(LocalPlayer::Get().levelProgress, machineProgress);
  // The bar's fill is a fraction from 0 to 1 and the progress a percentage, so 25 would fill 0.25.
  EXPECT_FLOAT_EQ(engine::GameObject::Find("PlayerLevelProgress")->GetComponent<engine::Image>()->fillAmount,
                  machineProgress / 100.f);
  LocalPlayer::Get().LoadLocalPlayer();
  EXPECT_EQ(LocalPlayer::Get().levelProgress, machineProgress);

  // The machine goes on from where it was: the second hand's progress on top of the first's.
  machineHand();
  EXPECT_GT(LocalPlayer::Get().levelProgress, machineProgress);
  EXPECT_EQ(LocalPlayer::Get().level, 5);
}

// A kind of player and the sprite expected in the player strip; signedIn also decides whether the
// profile has a picture address.
struct PictureCase {
  const char* why;
  bool signedIn;
  std::int32_t avatar;
  const char* sprite;
};

class Crazy4Pictures : public Crazy4Table, public ::testing::WithParamInterface<PictureCase> {
 protected:
  void SetUp() override {
    Crazy4Table::SetUp();
    platform::PlatformLinks links = platform::PlatformLinks::Offline();
    // The address is taken by value because this is a coroutine, whose frame must own what it
    // reads. An address other than the test one leaves the sprite as it was.
    links.DownloadPicture = [](std::string address, std::string* sprite) -> engine::Routine {
      if (address == "https://pictures.test/me.png") *sprite = "picture/me";
      co_return;
    };
    platform::PlatformLinks::Install(std::move(links));
  }
  void TearDown() override {
    // The links are shared by the whole process, so the fake download is removed before the next
    // test.
    platform::PlatformLinks::Reset();
    Crazy4Table::TearDown();
  }
};

TEST_P(Crazy4Pictures, ThePlayerStripShowsThePlayersPicture) {
  const PictureCase& c = GetParam();
  LocalPlayer::ResetToUnloaded();
  LocalPlayer::Get().LoadLocalPlayer();
  // The player's fields are set after loading and before the scene starts, since the strip is
  // filled while the scene comes up.
  LocalPlayer::Get().isLoggedIn = c.signedIn;
  LocalPlayer::Get().AvatarIndex = c.avatar;
  LocalPlayer::Get().ProfileUrl = c.signedIn ? "https://pictures.test/me.png" : "";
  core::GameVar::joinedRoomIndex = 0;
  engine::Engine::Get().scenes().LoadScene("VP_GameScene");
  driver.RunFrames(2);
  EXPECT_EQ(SpriteAt("PlayerImage"), c.sprite) << c.why;
  EXPECT_EQ(engine::GameObject::Find("PlayerImage")->GetComponent<engine::Image>()->color.a, 1.f) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Players, Crazy4Pictures,
    ::testing::Values(PictureCase{"a guest who chose no avatar sees the default one", false, -1, "avatar/0"},
                      PictureCase{"a guest's chosen avatar", false, 3, "avatar/3"},
                      PictureCase{"a signed-in player's downloaded picture", true, -2, "picture/me"}));

// Trillions on the table: every amount in the same short form as the balance and the chips.
TEST_F(Crazy4Table, AmountsAtTheTopTableUseTheShortForm) {
  OpenTable(35, 40000000000000);  // chips 1T, 2T, 3T, 2T
  // The 3T chip goes on Ante, Super Bonus and Queens Up, and the single Play adds another 3T.
  Do("tap chipHigh");
  Do("tap AnteBox");
  Do("tap QueensUp");
  DealStacked("AH JH 8H 4H 2C", "KS KD QS 7C 3S");  // a flush beats the dealer's kings
  Decide("bet1");
  EXPECT_EQ(Bet(kAnte), "$3T");
  EXPECT_EQ(Bet(kPlay), "$3T");
  EXPECT_EQ(Win(kAnte), "$3T");
  EXPECT_EQ(Win(kSuper), "$4.5T");
  EXPECT_EQ(Win(kQueens), "$12T");  // a flush pays 4 to 1
  // Ante and Play return 6T each, Super Bonus 3T plus 4.5T, and Queens Up 3T plus 12T: 34.5T with
  // the stakes.
  EXPECT_EQ(TextAt("TotalWins"), "$34.5T");
  // A dollar sign, whole digits, at most two decimals and an optional K, M, B or T; a full
  // thirteen-digit amount also matches, so the exact texts above are needed as well.
  const std::regex shortForm(R"(\$\d+(\.\d{1,2})?[KMBT]?)");
  for (const char* parent : {"BetTxtParent", "WinTxtParent"})
    for (const auto& child : engine::GameObject::Find(parent)->children()) {
      const std::string text = child->GetComponent<engine::Text>()->text;
      EXPECT_TRUE(text.empty() || text == "Push" || std::regex_match(text, shortForm)) << child->name() << ": " << text;
    }
  for (const char* total : {"TotalBets", "TotalWins", "PlayerBalance"})
    EXPECT_TRUE(std::regex_match(TextAt(total), shortForm)) << total << ": " << TextAt(total);
}

// A chip still in the air when the bets are taken back must not land as a chip with no bet.
TEST_F(Crazy4Table, UndoWhileAChipFliesLeavesNoGhostChip) {
  OpenTable(3, 100000);
  Do("tap AnteBox");
  // Short enough that the chips are still on their way when Undo is tapped.
  Do("wait 0.05");
  Do("tap Undo");
  // Long enough for a flight that was not cancelled to land and show its chip.
  Do("wait 2");
  EXPECT_EQ(LocalPlayer::Get().balance, 100000);
  for (const char* parent : {"AnimatedAnteChipParent", "AnimatedSuperChipParent"})
    for (int chip = 0; chip < 4; ++chip)
      EXPECT_FALSE(Shown(std::string(parent) + "/Chip" + std::to_string(chip))) << parent << " " << chip;
  // Chips in flight are children of this layer, so an empty layer means none was left behind.
  EXPECT_EQ(engine::GameObject::Find("chipsAnimationLayer")->childCount(), 0u);
  // Deal answers again at once: no landing is awaited any more.
  Do("tap Deal");
  EXPECT_TRUE(OnScreen("Place bet first"));
}

TEST_F(Crazy4Table, TableStatsOpensTheCountersAndCloses) {
  OpenTable(3, 100000);
  Do("tap AnteBox");
  Do("tap QueensUp");
  DealStacked("KS KH 9D 7C 4S", "AS AH 8D 6C 3S");
  Decide("Fold");
  EXPECT_FALSE(Shown("GameStatsPanel/StatsPanel"));
  Do("tap TableStats");
  ASSERT_TRUE(Shown("GameStatsPanel/StatsPanel"));
  EXPECT_EQ(TextAt("GameStatsPanel/StatsPanel/Board/HandsPlayed"), "1");
  EXPECT_EQ(TextAt("GameStatsPanel/StatsPanel/Board/Playerfold"), "1");
  EXPECT_EQ(TextAt("GameStatsPanel/StatsPanel/Board/QueensUpPlayed"), "1");
  EXPECT_EQ(TextAt("GameStatsPanel/StatsPanel/Board/QueensUpWon"), "1");
  // This goes by hit testing at the button's centre, unlike a tap by path, which would not notice
  // the panel on top.
  EXPECT_EQ(TapTargetOver("Rebet"), nullptr) << "the panel covers the table";
  Do("tap GameStatsPanel/StatsPanel/Board/CloseButton");
  EXPECT_FALSE(Shown("GameStatsPanel/StatsPanel"));
  // Closing the panel must also make the table reachable again, not just hide the board.
  EXPECT_EQ(TapTargetOver("Rebet"), engine::GameObject::Find("Rebet"));
}

// Opened while a round settles, the panel follows the counters to the round's end.
TEST_F(Crazy4Table, TableStatsOpenedDuringARoundShowTheSettledRound) {
  OpenTable(3, 100000);
  Do("tap AnteBox");
  Do("tap QueensUp");
  DealStacked("KS KH 9D 7C 4S", "AS AH 8D 6C 3S");
  Do("tap Fold");
  // Opens the panel 0.3 seconds after the fold, while the round is still settling.
  Do("wait 0.3");
  Do("tap TableStats");
  Do("wait 6");
  // The panel is not reopened after the wait, so the texts must have been refreshed while it was
  // showing.
  EXPECT_EQ(TextAt("GameStatsPanel/StatsPanel/Board/HandsPlayed"), "1");
  EXPECT_EQ(TextAt("GameStatsPanel/StatsPanel/Board/Playerfold"), "1");
  EXPECT_EQ(TextAt("GameStatsPanel/StatsPanel/Board/QueensUpWon"), "1");
}

}  // namespace
