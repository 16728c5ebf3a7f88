// The Crazy 4 Poker table driven like a player would: a table opened on a fresh profile, bets,
// a stacked deal and the decision.
#pragma once

#include <string>

#include "GameFixture.h"
#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"

class Crazy4Table : public GameFixture {
 protected:
  // Opens table `room` with `balance` coins on a freshly loaded profile, with no round kept
  // from an earlier step.
  void OpenTable(int room, std::int64_t balance) {
    core::LocalPlayer::ResetToUnloaded();
    core::LocalPlayer::Get().LoadLocalPlayer();
    core::LocalPlayer::Get().balance = balance;
    core::LocalPlayer::Get().level = 5;
    core::GameRewards::RewardsTaskVariable = {};
    core::GameRewards::playerStats = {};
    engine::PlayerPrefs::DeleteKey("UnfinishedTableRound" + std::to_string(room));
    Reopen(room);
  }
  // Opens table `room` on the profile as it stands.
  void Reopen(int room) {
    core::GameVar::joinedRoomIndex = room;
    core::GameVar::canShowAd = false;
    engine::Engine::Get().scenes().LoadScene("VP_GameScene");
    driver.RunFrames(2);
  }
  // Stacks the deal, taps Deal and waits for the cards.
  void DealStacked(const std::string& player, const std::string& dealer) {
    Do("wait 1");  // the last chip lands and Deal unlocks
    Do("stack-deck crazy4 " + player + " " + dealer);
    Do("tap Deal");
    Do("wait 3");
  }
  void Decide(const std::string& button) {
    Do("tap " + button);
    Do("wait 6");
  }
  static std::string Bet(int i) { return TextAt("BetTxtParent/" + BetName(i)); }
  static std::string Win(int i) { return TextAt("WinTxtParent/" + WinName(i)); }
  static std::string BetName(int i) { return std::string("BetTxt") + kSpots[i]; }
  static std::string WinName(int i) { return std::string("WinTxt") + kSpots[i]; }
  static constexpr const char* kSpots[4] = {"AnteBox", "SuperBox", "PlayBox", "QueensUp"};
  enum { kAnte, kSuper, kPlay, kQueens };
};
