// Reward tasks: record JSON, first targets, the ladders a collection climbs, the checks, the
// rank answer and the reward growth.
#include <gtest/gtest.h>

#include <vector>

#include "ProfileFixture.h"
#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/RankRequest.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "records/OtherPlayerHeader.h"

namespace {

using core::GameRewards;
using core::LocalPlayer;
using core::RewardStatus;

// Gives each test one GameRewards component on a loaded profile. The tests write the records
// straight through its static members, then call SetRewards to choose targets or
// CheckforRewardStatus to see which are met.
class RewardsTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    // The profile has to be loaded before GetRewardData below, which reads the record texts out of
    // LocalPlayer.
    LocalPlayer::Get().LoadLocalPlayer();
    // The last rank answer is global, so it is cleared here and in TearDown to keep one test's
    // answer from reaching the next.
    core::GameVar::PlayerData.reset();
    auto& scene = LoadBuilt("Rewards", [](engine::Scene& s) { s.AddRoot("GeneralManager").AddComponent<GameRewards>(); });
    rewards = scene.FindRoot("GeneralManager")->GetComponent<GameRewards>();
    rewards->GetRewardData();
  }
  void TearDown() override {
    // Removes a fake installed by the test. The fake points at a vector local to the test body,
    // which is already gone when TearDown runs.
    core::RankRequest::Install(nullptr);
    core::GameVar::PlayerData.reset();
    ProfileTest::TearDown();
  }
  // The daily-task screen's collection: mark collected, then set the tasks up again.
  void Collect(int key) {
    // Keys count from 0 while the status fields count from task1, so key 8 is task9. The status is
    // forced without meeting the target, which lets a test climb a ladder directly; the move to
    // the next target happens in SetRewards.
    GameRewards::RewardStatusEnum.Of(key) = RewardStatus::Collected;
    rewards->SetRewards();
  }
  // Plays the part of an arriving answer: the rank is text in PlayerData's message, and must be in
  // place before OnRankingReady reads it.
  static void RankAnswer(const std::string& message) {
    core::GameVar::PlayerData.emplace();
    core::GameVar::PlayerData->message = message;
    GameRewards::OnRankingReady();
  }
  // This is more than a query. It runs the whole check, which marks met tasks Complete and
  // recounts the open tables. A met task stays in the returned list until it is collected.
  bool Completes(int key) {
    const auto& done = rewards->CheckforRewardStatus();
    return std::find(done.begin(), done.end(), key) != done.end();
  }
  // Not owned here; the component belongs to the scene's GeneralManager object.
  GameRewards* rewards = nullptr;
};

// The text is compared exactly because these keys are the saved format. Loading leaves a field
// alone when its key is absent, so renaming one would lose its saved value. Case counts too:
// mysterycount and MysteryCount are separate fields.
TEST_F(RewardsTest, RecordsWriteTheirFieldsInDeclarationOrder) {
  EXPECT_EQ(engine::json::Write(core::RewardData{}),
            R"({"RoundCount":0,"MaxBetCount":0,"ScoreHighCount":0,"mysterycount":0,"Tab1":false,"Tab2":false,)"
            R"("Tab3":false,"Tab4":false,"Tab5":false,"Tab6":false,"GiftCount":0,"RoundRowcount":0,"Bet":0,"rank":0,)"
            R"("Privateroom":false,"invite":0,"FirstStraight":false,"FirstFlush":false,"FirstStraightFlush":false,)"
            R"("FirstThreeKind":false,"MysteryCount":0,"BonusCount":0,"TablesUnlocked":0})");
  EXPECT_EQ(engine::json::Write(core::RewardStatus{}),
            R"({"task1":0,"task2":0,"task3":0,"task4":0,"task5":0,"task6":0,"task7":0,"task8":0,"task9":0,)"
            R"("task10":0,"task11":0,"task12":0})");
  core::RewardPreviousTask previous;
  // Filled so the test can show that the set of played tables is left out of the JSON.
  previous.Roomindex = {1, 2};
  EXPECT_EQ(engine::json::Write(previous),
            R"({"LevelToset":-1,"playGamesnum":-1,"Betamount":-1,"unlockcount":-1,"scorehigh":-1,"ranktoset":-1,)"
            R"("maxbetround":-1,"giftcount":-1,"playfrorounds":-1,"tablesunlocked":-1,"ClaimBonus":-1,)"
            R"("ClaimMystery":-1,"PlayedTables":-1})");
  EXPECT_EQ(engine::json::Write(core::PlayerStatistics{}),
            R"({"TRoundNo":0,"TBetAmt":0,"TwinAmt":0,"UTournment":0,"uMultiplayer":0,"Winrate":0,"MaxBetNo":0,)"
            R"("MaxWinNo":0,"RewardNo":0,"BadgesNo":0,"TourPlayNo":0,"MpPlayedNo":0})");
}

TEST_F(RewardsTest, LoadingOverwritesOnlyThePresentKeysAndSavingPersists) {
  // Only two keys are given, so RoundCount below must keep its initial 0.
  LocalPlayer::Get().RewardData = R"({"Bet":1500000,"FirstFlush":true})";
  LocalPlayer::Get().RewardDataStatus = R"({"task3":2})";
  LocalPlayer::Get().PlayerStats = R"({"TRoundNo":12})";
  LocalPlayer::Get().RewardDataPevious = "";
  // Not part of the JSON, so loading has to clear it; otherwise table 4 would still count as
  // played.
  GameRewards::Rewardprevious.Roomindex = {4};
  rewards->GetRewardData();
  EXPECT_EQ(GameRewards::RewardsTaskVariable.Bet, 1500000);
  EXPECT_TRUE(GameRewards::RewardsTaskVariable.FirstFlush);
  EXPECT_EQ(GameRewards::RewardsTaskVariable.RoundCount, 0);
  EXPECT_EQ(GameRewards::RewardStatusEnum.task3, RewardStatus::Collected);
  EXPECT_EQ(GameRewards::Rewardprevious.LevelToset, -1);
  EXPECT_TRUE(GameRewards::Rewardprevious.Roomindex.empty());
  EXPECT_EQ(GameRewards::playerStats.TRoundNo, 12);

  // One field changes after loading, yet the saved text must also carry the loaded TRoundNo of 12:
  // a save writes the whole record.
  GameRewards::playerStats.MaxWinNo = 3;
  rewards->SaveRewardData();
  EXPECT_EQ(engine::PlayerPrefs::GetString("_playerstats"),
            R"({"TRoundNo":12,"TBetAmt":0,"TwinAmt":0,"UTournment":0,"uMultiplayer":0,"Winrate":0,"MaxBetNo":0,)"
            R"("MaxWinNo":3,"RewardNo":0,"BadgesNo":0,"TourPlayNo":0,"MpPlayedNo":0})");
}

// The records are the profile's: a copy carries them as they are now, unsaved changes included,
// and a profile reset to unloaded starts them over.
TEST_F(RewardsTest, RecordsBelongToTheProfile) {
  GameRewards::RewardsTaskVariable.Bet = 700;
  GameRewards::playerStats.MaxWinNo = 5;
  // The copy holds its own records, so the later 900 goes to the live profile and the copy keeps
  // 700.
  const LocalPlayer copy = LocalPlayer::Get();
  GameRewards::RewardsTaskVariable.Bet = 900;
  EXPECT_EQ(copy.rewardRecords.RewardsTaskVariable.Bet, 700);
  EXPECT_EQ(copy.rewardRecords.playerStats.MaxWinNo, 5);
  EXPECT_TRUE(copy.RewardData.empty());

  // The static members now reach the fresh profile's records, so the 900 is no longer visible
  // through them.
  LocalPlayer::ResetToUnloaded();
  EXPECT_EQ(GameRewards::RewardsTaskVariable.Bet, 0);
  EXPECT_EQ(GameRewards::playerStats.MaxWinNo, 0);
}

// Covers two failures: valid JSON with text where a number belongs, and text that isn't JSON. Both
// leave the initial values, and the log names the key of each record that failed.
TEST_F(RewardsTest, UnreadableRecordTextKeepsInitialValues) {
  LocalPlayer::Get().RewardData = R"({"Bet":"lots"})";
  LocalPlayer::Get().RewardDataStatus = "not json";
  // Capturing starts before the load so that its messages can be searched afterwards.
  testing::internal::CaptureStderr();
  rewards->GetRewardData();
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(GameRewards::RewardsTaskVariable.Bet, 0);
  EXPECT_EQ(GameRewards::RewardStatusEnum.task1, RewardStatus::NotComplete);
  EXPECT_NE(log.find("_rewarddata"), std::string::npos) << log;
  EXPECT_NE(log.find("_rewardsatus"), std::string::npos) << log;
}

// The map compares every label and key at once, so an extra or missing task fails too. The double
// space before "weekly" is part of the label.
TEST_F(RewardsTest, FreshProfileGetsTheFirstTargets) {
  const auto& labels = rewards->SetRewards();
  const std::map<int, std::string> expected{
      {0, "Reach level 2"},         {1, "Bet- 1M Chips"},
      {2, "Unlock 1 Tables"},       {3, "Play 1 Tables"},
      {4, "First Flush"},           {5, "First Straight Flush"},
      {6, "First Three Of A Kind"}, {7, "First Straight"},
      {8, "Rank 50 on  weekly leaderboard."}, {9, "Login Facebook"},
      {10, "Claim 10 Mystery Boxes"}, {11, "Claim 10 Bonuses"}};
  EXPECT_EQ(labels, expected);
  // The rank task, key 8, starts at twice the reward of the others.
  for (int key = 0; key < 12; ++key) EXPECT_EQ(rewards->RewardValues.at(key), key == 8 ? 20000 : 10000) << key;
}

// The step must lie strictly above the total: at exactly 1000000 the target is already 2M. The
// steps are uneven, so 15000000 leads straight to 200M.
TEST_F(RewardsTest, BetTargetIsTheNextLadderStepAboveTheTotal) {
  struct Case {
    std::int64_t bet;
    const char* label;
    // The number behind the label, kept in Betamount.
    std::int64_t stored;
  };
  const Case cases[] = {
      {0, "Bet- 1M Chips", 1000000},
      {999999, "Bet- 1M Chips", 1000000},
      {1000000, "Bet- 2M Chips", 2000000},
      {1500000, "Bet- 2M Chips", 2000000},
      {15000000, "Bet- 200M Chips", 200000000},
      {4999999999, "Bet- 5B Chips", 5000000000},
      {7000000000, "Bet- 5B Chips", 5000000000},  // the top of the ladder stays the target
  };
  // Nothing is collected between rows, so the bet target follows the total alone.
  for (const Case& c : cases) {
    GameRewards::RewardsTaskVariable.Bet = c.bet;
    EXPECT_EQ(rewards->SetRewards().at(1), c.label) << c.bet;
    EXPECT_EQ(GameRewards::Rewardprevious.Betamount, c.stored) << c.bet;
  }
}

// Labels[0] is the target before any collection and labels[i] the one after i collections. The
// ladders are independent, so one GameRewards can serve all the rows in turn.
TEST_F(RewardsTest, CollectingClimbsEachLadder) {
  struct Case {
    int key;
    std::vector<const char*> labels;  // the label now, then after each collection
  };
  const Case cases[] = {
      {0, {"Reach level 2", "Reach level 5", "Reach level 10", "Reach level 15"}},
      {2, {"Unlock 1 Tables", "Unlock 2 Tables", "Unlock 3 Tables"}},
      {3, {"Play 1 Tables", "Play 3 Tables", "Play 5 Tables", "Play 7 Tables"}},
      {8,
       {"Rank 50 on  weekly leaderboard.", "Rank 25 on  weekly leaderboard.", "Rank 20 on  weekly leaderboard.",
        "Rank 15 on  weekly leaderboard.", "Rank 10 on  weekly leaderboard.", "Rank 5 on  weekly leaderboard.",
        "Rank 3 on  weekly leaderboard.", "Rank 2 on  weekly leaderboard.", "Rank 1 on  weekly leaderboard."}},
      {10, {"Claim 10 Mystery Boxes", "Claim 20 Mystery Boxes", "Claim 30 Mystery Boxes"}},
      {11, {"Claim 10 Bonuses", "Claim 20 Bonuses", "Claim 30 Bonuses"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rewards->SetRewards().at(c.key), c.labels[0]);
    for (std::size_t i = 1; i < c.labels.size(); ++i) {
      Collect(c.key);
      EXPECT_EQ(rewards->RewardsTask.at(c.key), c.labels[i]) << "key " << c.key << " step " << i;
    }
  }
  // Collected at target 2, the rank task rests at 1, already collected.
  EXPECT_EQ(GameRewards::RewardStatusEnum.task9, RewardStatus::Collected);
  // Rank 1 is the end of the ladder, so another collection leaves the label where it is.
  Collect(8);
  EXPECT_EQ(rewards->RewardsTask.at(8), "Rank 1 on  weekly leaderboard.");
}

TEST_F(RewardsTest, RankRewardGrowsWithEachStep) {
  const std::int64_t expected[] = {20000, 30000, 45000, 67500, 101250, 151875, 227812, 341718, 512577};
  rewards->SetRewards();
  for (std::int64_t reward : expected) {
    EXPECT_EQ(rewards->RewardValues.at(8), reward) << rewards->RewardsTask.at(8);
    Collect(8);
  }
}

// Growth compounds count times and truncates, so 10 at 15 percent gives 11. A negative count
// returns the base unchanged, and a result too large for 64 bits stops at the maximum instead of
// wrapping.
TEST_F(RewardsTest, GetIncrementValue) {
  struct Case {
    std::int64_t base;
    std::int32_t percent, count;
    // When false, one step fewer is applied: a count of 2 gives 30000, the same as a count of 1
    // when true.
    bool dontDecrease;
    std::int64_t result;
  };
  const Case cases[] = {
      {20000, 50, 0, true, 20000},  {20000, 50, 1, true, 30000},  {20000, 50, 8, true, 512577},
      {20000, 50, 1, false, 20000}, {20000, 50, 2, false, 30000}, {20000, 50, -3, true, 20000},
      {10, 15, 1, true, 11},        {std::numeric_limits<std::int64_t>::max() / 2, 200, 3, true,
                                     std::numeric_limits<std::int64_t>::max()},
      {std::int64_t{1} << 62, 4, 1, true, std::numeric_limits<std::int64_t>::max()},
      {std::numeric_limits<std::int64_t>::max() - 1, 1, 1, true, std::numeric_limits<std::int64_t>::max()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameRewards::GetIncrementValue(c.base, c.percent, c.count, c.dontDecrease), c.result)
        << c.base << " " << c.percent << " " << c.count;
}

// SetRewards has to run before a check can report any task. The count of open tables is refreshed
// regardless, here to 5 at level 10.
TEST_F(RewardsTest, ChecksVisitNothingBeforeTheTasksAreSetUp) {
  LocalPlayer::Get().level = 10;
  EXPECT_TRUE(rewards->CheckforRewardStatus().empty());
  EXPECT_EQ(GameRewards::RewardsTaskVariable.TablesUnlocked, 5);
}

TEST_F(RewardsTest, FreshProfileChecks) {
  rewards->SetRewards();
  EXPECT_EQ(rewards->CheckforRewardStatus(), std::vector<int>{2});  // one table is open at level 0
  EXPECT_EQ(GameRewards::RewardsTaskVariable.TablesUnlocked, 1);
  // Reaching the target exactly is enough: level 2 meets "Reach level 2", and one table in
  // Roomindex meets "Play 1 Tables".
  LocalPlayer::Get().level = 2;
  GameRewards::Rewardprevious.Roomindex.insert(0);
  EXPECT_EQ(rewards->CheckforRewardStatus(), (std::vector<int>{0, 2, 3}));
  // The check itself stored this status; the test set only the level and the table.
  EXPECT_EQ(GameRewards::RewardStatusEnum.task1, RewardStatus::Complete);

  // A complete task keeps its target through SetRewards; a collected one moves on.
  Collect(2);
  EXPECT_EQ(rewards->RewardsTask.at(0), "Reach level 2");
  EXPECT_EQ(rewards->RewardsTask.at(2), "Unlock 2 Tables");
  EXPECT_EQ(rewards->CheckforRewardStatus(), (std::vector<int>{0, 2, 3}));  // two tables open at level 2

  // Keys 4 and 9 are one-time tasks driven by a flag. Having no next step, the flush task keeps
  // its label once collected and is no longer reported, though its flag is still true.
  GameRewards::RewardsTaskVariable.FirstFlush = true;
  LocalPlayer::Get().PlayerFBonServer = true;
  EXPECT_TRUE(Completes(4));
  EXPECT_TRUE(Completes(9));
  Collect(4);
  EXPECT_FALSE(Completes(4));
  EXPECT_EQ(rewards->RewardsTask.at(4), "First Flush");
}

// A threshold opens its table at the exact level: 2999 gives 37 tables and 3000 gives 38. Level
// 1000000 still gives 38, so the count stops there.
TEST_F(RewardsTest, LevelThresholdsOpenTables) {
  const std::pair<std::int64_t, std::int32_t> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {2999, 37}, {3000, 38},
                                                         {1000000, 38}};
  for (auto [level, tables] : cases) EXPECT_EQ(core::GameVar::UnlockedTableCount(level), tables) << level;
}

// A lower rank is better, so 37 meets the first target of 50.
TEST_F(RewardsTest, RankAnswersDriveTheRankTask) {
  rewards->SetRewards();
  EXPECT_FALSE(Completes(8));  // no answer yet: rank 0 never counts
  RankAnswer("0");
  // An answer of 0 is stored as a very large rank, since a plain 0 would look better than first
  // place.
  EXPECT_EQ(GameRewards::RewardsTaskVariable.rank, 999999);
  EXPECT_FALSE(Completes(8));
  RankAnswer("37");
  EXPECT_TRUE(Completes(8));
  // An answer that isn't a number must leave the earlier 37 in place. The captured text is thrown
  // away, as only the rank matters here.
  testing::internal::CaptureStderr();
  RankAnswer("n/a");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(GameRewards::RewardsTaskVariable.rank, 37);
}

// Answers at once, inside RequestOwnRank, so a test needs no waiting. It notes each server ID it
// was asked about.
class FakeRankRequest : public core::RankRequest {
 public:
  // The list belongs to the test and must outlive the fake, whose ownership passes to RankRequest
  // on Install.
  explicit FakeRankRequest(std::vector<std::string>* asked) : asked_(asked) {}
  void RequestOwnRank(const std::string& serverID, std::function<void()> onReady) override {
    asked_->push_back(serverID);
    core::GameVar::PlayerData.emplace();
    // Set before onReady runs, because the callback leads to this text being read as the rank.
    core::GameVar::PlayerData->message = "4";
    onReady();
  }

 private:
  std::vector<std::string>* asked_;
};

// Without a server ID the check sends no request and the rank stays 0; once the ID is set, the
// same check asks for it.
TEST_F(RewardsTest, ChecksAskForTheRankOnlyWhenRegistered) {
  std::vector<std::string> asked;
  core::RankRequest::Install(std::make_unique<FakeRankRequest>(&asked));
  rewards->SetRewards();
  rewards->CheckforRewardStatus();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(GameRewards::RewardsTaskVariable.rank, 0);
  LocalPlayer::Get().serverID = "57";
  rewards->CheckforRewardStatus();  // uses the earlier answer; this one arrives for the next check
  // Compared before Completes, which runs another check and could add a second request to the
  // list.
  EXPECT_EQ(asked, std::vector<std::string>{"57"});
  EXPECT_EQ(GameRewards::RewardsTaskVariable.rank, 4);
  EXPECT_TRUE(Completes(8));
}

// The record's counter is a running total that collecting does not reset. From 10 claims the next
// target is 20, so ten more are needed.
TEST_F(RewardsTest, ClaimTasksCountClaimsSinceTheLastCollectedTarget) {
  rewards->SetRewards();
  GameRewards::RewardsTaskVariable.BonusCount = 9;
  EXPECT_FALSE(Completes(11));
  GameRewards::RewardsTaskVariable.BonusCount = 10;
  EXPECT_TRUE(Completes(11));
  Collect(11);
  // Collecting also brings the profile's own counter up to 10, the claims already used for a
  // reward.
  EXPECT_EQ(LocalPlayer::Get().BonusCount, 10);
  EXPECT_EQ(rewards->RewardsTask.at(11), "Claim 20 Bonuses");
  EXPECT_FALSE(Completes(11));
  GameRewards::RewardsTaskVariable.BonusCount = 20;
  EXPECT_TRUE(Completes(11));

  // Claims made while the screen was closed count toward the open target, one step at a time.
  GameRewards::RewardsTaskVariable.MysteryCount = 25;
  // A total of 25 covers the targets 10 and 20 but not 30. Each collection moves up one step only,
  // so the second reward needs its own collection.
  rewards->SetRewards();
  EXPECT_TRUE(Completes(10));
  Collect(10);
  EXPECT_EQ(rewards->RewardsTask.at(10), "Claim 20 Mystery Boxes");
  EXPECT_TRUE(Completes(10));
  Collect(10);
  EXPECT_EQ(rewards->RewardsTask.at(10), "Claim 30 Mystery Boxes");
  EXPECT_FALSE(Completes(10));
}

}  // namespace
