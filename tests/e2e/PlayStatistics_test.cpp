// The statistics panel adds up after play at the machines and the table: every hand played is
// won or lost (a folded hand is lost), and the tasks done are the rewards collected plus the
// tasks waiting to be collected; every number on it carries a label.
#include <string>

#include "HubFixture.h"
#include "core/ValueText.h"
#include "engine/SceneManager.h"

namespace {

using core::LocalPlayer;

class PlayStatistics : public HubFixture {
 protected:
  void MachineRound(const std::string& deck, const std::string& holds) {
    engine::Engine::Get().scenes().LoadScene("VP_GameModeScene");
    app::HeadlessDriver::RunFrames(2);
    Do("tap JacksOrBetter");
    Do("tap 1000");
    Do("wait 0.6");
    Do("stack-deck jacks " + deck);
    Do("tap Deal");
    Do("wait 3.2");
    for (char slot : holds) Do(std::string("tap Card") + slot);
    Do("tap Draw");
    Do("wait 3.2");
  }
  void TableRound(const std::string& player, const std::string& dealer, const std::string& decision) {
    core::GameVar::joinedRoomIndex = 3;
    core::GameVar::canShowAd = false;
    engine::Engine::Get().scenes().LoadScene("VP_GameScene");
    app::HeadlessDriver::RunFrames(2);
    Do("tap AnteBox");
    Do("wait 1");
    Do("stack-deck crazy4 " + player + " " + dealer);
    Do("tap Deal");
    Do("wait 3");
    Do("tap " + decision);
    Do("wait 6");
  }
  static std::int64_t Number(const std::string& path) {
    auto value = core::ValueText::ParseInt64(TextAt(path));
    EXPECT_TRUE(value.has_value()) << path << " reads " << TextAt(path);
    return value.value_or(-1);
  }
};

TEST_F(PlayStatistics, HandsPlayedAreWonPlusLostAndTasksDoneCountTheRewards) {
  LocalPlayer::Get().balance = 1000000;
  LocalPlayer::Get().level = 5;
  MachineRound("AS AH AD 7C 4S 2D 9H", "123");             // three aces: won
  MachineRound("2H 5D 9C KS 3D 7C 8D 4H 6S TC", "");       // no pair after the draw: lost
  TableRound("AS AH 9D 7C 4S", "KS KH 8D 6C 3S", "bet3");  // aces beat kings: won
  TableRound("KS KH 9D 7C 4S", "AS AH 8D 6C 3S", "Fold");  // folded: lost

  OpenHub();
  core::GameRewards::RewardsTaskVariable.FirstFlush = true;
  core::GameRewards::RewardsTaskVariable.FirstStraight = true;
  Do("tap HomeCanvas/ButtonRow/rewards");
  Do("wait 0.1");
  Do("tap RewardBar4/collectbtn");  // one reward collected; the first straight's waits
  Do("tap RewardsPanel/Board/back");
  Do("tap HomeCanvas/ButtonRow/stats");
  Do("wait 0.2");

  const std::int64_t played = Number("StatisticsPanel/Board/HandsPlayed");
  const std::int64_t won = Number("StatisticsPanel/Board/Playerwins");
  const std::int64_t lost = Number("StatisticsPanel/Board/Playerlose");
  EXPECT_EQ(played, 4) << "two machine rounds and two table rounds";
  EXPECT_EQ(won + lost, played);
  EXPECT_GE(lost, 2) << "the fold is a lost hand";

  const std::int64_t done = Number("StatisticsPanel/Board/TaskCompleteText");
  const std::int64_t rewards = Number("StatisticsPanel/Board/RewardCompleteText");
  EXPECT_EQ(rewards, 1);
  EXPECT_GE(done, rewards + 1) << "the collected task and the one waiting are both done";

  // Every number of the card carries its label.
  EXPECT_EQ(TextAt("StatisticsPanel/Board/PlayerLevelCaption"), "LEVEL");
  EXPECT_EQ(TextAt("StatisticsPanel/Board/PlayerBalanceCaption"), "BALANCE");
  EXPECT_EQ(TextAt("StatisticsPanel/Board/playerrankCaption"), "WEEKLY RANK");
}

}  // namespace
