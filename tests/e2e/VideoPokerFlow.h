// The video poker machines driven like a player would: the game-choice scene, a machine and a
// table, then deals and draws on stacked decks.
#pragma once

#include <string>

#include "GameFixture.h"
#include "core/GameRewards.h"
#include "coachscreen/CoachSettings.h"
#include "core/LocalPlayer.h"
#include "engine/SceneManager.h"
#include "videopoker/KeptMachineRound.h"

class VideoPokerFlow : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    core::LocalPlayer::ResetToUnloaded();
    core::LocalPlayer::Get().LoadLocalPlayer();
    core::LocalPlayer::Get().isSoundEnabled = true;
    core::GameRewards::playerStats = {};
    // These flows play the holds they choose; the coach's warning has flows of its own.
    coach::CoachSettings::SetWarningsOn(false);
  }
  void TearDown() override {
    core::LocalPlayer::ResetToUnloaded();
    GameFixture::TearDown();
  }

  // The game-choice scene, loaded directly.
  void OpenGameChoice() {
    engine::Engine::Get().scenes().LoadScene("VP_GameModeScene");
    app::HeadlessDriver::RunFrames(2);
  }
  // Chooses a machine by its mode name and a table by its stake, and waits for the machine; no
  // round kept from an earlier step is taken up.
  void OpenMachine(const std::string& mode, const std::string& stake) {
    for (int game = 0; game < videopoker::kGameTypeCount; ++game)
      videopoker::KeptMachineRound::Remove(static_cast<videopoker::GameType>(game));
    OpenGameChoice();
    Do("tap " + mode);
    Do("tap " + stake);
    Do("wait 0.6");
    ASSERT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "VP_GameScene1");
  }
  // Chooses a machine that keeps a round: it opens at the round's stake, no table chosen.
  void ReopenMachine(const std::string& mode) {
    OpenGameChoice();
    EXPECT_TRUE(Shown(mode + "/KeptRound")) << "the choice marks the machine";
    Do("tap " + mode);
    Do("wait 0.6");
    ASSERT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "VP_GameScene1");
  }
  // Deal, hold the slots listed (1..5), draw, and let the round end.
  void PlayRound(const std::string& holds = "") {
    Do("tap Deal");
    Do("wait 3.2");
    for (char slot : holds) Do(std::string("tap Card") + slot);
    Do("tap Draw");
    Do("wait 3.2");
  }
  static std::string StoredBalance() { return engine::PlayerPrefs::GetString("_balance", "<none>"); }
};
