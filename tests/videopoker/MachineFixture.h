// A machine session without a screen: a mode loader holding the table stake and the game
// manager's session, level system and payout, on a clean engine, store and profile.
#pragma once

#include <gtest/gtest.h>

#include "core/GameRewards.h"
#include "core/LocalPlayer.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "videopoker/CurrentGameSetup.h"
#include "videopoker/LevelUpSystem.h"
#include "videopoker/Payout.h"
#include "videopoker/VP_GameModeLoader.h"

class MachineSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Get().Reset();
    engine::PlayerPrefs::OpenInMemory();
    core::LocalPlayer::ResetToUnloaded();
    core::LocalPlayer::Get().LoadLocalPlayer();
    core::GameRewards::playerStats = {};
  }
  void TearDown() override {
    engine::Engine::Get().Reset();
    core::LocalPlayer::ResetToUnloaded();
  }

  // Loads a session for `game` at table `stake` with `balance` coins; runs its first frame.
  void StartSession(videopoker::GameType game, std::int32_t stake, std::int64_t balance = 50000) {
    core::LocalPlayer::Get().balance = balance;
    engine::PlayerPrefs::SetInt(videopoker::CurrentGameSetup::kSelectedGameKey, static_cast<std::int32_t>(game));
    auto& scenes = engine::Engine::Get().scenes();
    scenes.Register("Session", [stake](engine::Scene& scene) {
      scene.AddRoot("Controller").AddComponent<videopoker::VP_GameModeLoader>().table = stake;
      auto& manager = scene.AddRoot("GameManager");
      manager.AddComponent<videopoker::CurrentGameSetup>();
      manager.AddComponent<videopoker::LevelUpSystem>();
      manager.AddComponent<videopoker::Payout>();
    });
    scenes.LoadScene("Session");
    scenes.ApplyPendingLoads();
    engine::Engine::Get().Frame(1.0 / 60.0);
    auto* manager = engine::GameObject::Find("GameManager");
    ASSERT_NE(manager, nullptr);
    setup = manager->GetComponent<videopoker::CurrentGameSetup>();
    levels = manager->GetComponent<videopoker::LevelUpSystem>();
    payout = manager->GetComponent<videopoker::Payout>();
  }

  videopoker::CurrentGameSetup* setup = nullptr;
  videopoker::LevelUpSystem* levels = nullptr;
  videopoker::Payout* payout = nullptr;
};
