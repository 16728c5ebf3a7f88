// Tasks as a player meets them: a hand played at the table shows on its reward task, and the
// four daily tasks count the day's play, pay once each and start over at local midnight.
#include <string>

#include "HubFixture.h"

namespace {

using core::LocalPlayer;

class HubTasks : public HubFixture {
 protected:
  // Plays one round at table 3 on a stacked deal, playing 1x, and comes back to the hub.
  void PlayTableRound(const std::string& player, const std::string& dealer) {
    LocalPlayer::level = 5;
    core::GameVar::joinedRoomIndex = 3;
    core::GameVar::canShowAd = false;
    engine::Engine::Get().scenes().LoadScene("VP_GameScene");
    Do("wait 1");
    Do("tap AnteBox");
    Do("wait 1");
    Do("stack-deck crazy4 " + player + " " + dealer);
    Do("tap Deal");
    Do("wait 3");
    Do("tap bet1");
    Do("wait 6");
    Do("tap Back");
    Do("tap YES Button");
    Do("wait 2");
    ASSERT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "HomeScene");
  }
};

TEST_F(HubTasks, AFlushWonAtTheTableMakesFirstFlushReadOneOfOneAndCollectable) {
  PlayTableRound("AH JH 8H 4H 2C", "KS KD QS 7C 3S");
  Do("tap HomeCanvas/ButtonRow/rewards");
  EXPECT_EQ(TextAt("RewardBar4/TaskNameText"), "First Flush");
  EXPECT_EQ(TextAt("RewardBar4/progressFilltext"), "1/1");
  EXPECT_EQ(engine::GameObject::Find("RewardBar4/ProgressBar/Progressfill")->GetComponent<engine::Image>()->fillAmount, 1);
  EXPECT_EQ(TextAt("RewardBar4/collectbtn/Label"), "COLLECT");
  EXPECT_EQ(TextAt("RewardBar5/progressFilltext"), "0/1") << "no straight flush was played";
  const std::int64_t before = LocalPlayer::balance;
  Do("tap RewardBar4/collectbtn");
  EXPECT_EQ(LocalPlayer::balance - before, 10000);
}

}  // namespace
