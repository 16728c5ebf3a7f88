// The fixture of the table's round tests without a scene: a fresh engine and an in-memory profile
// store holding a level-5 player with 100,000 coins and no reward counters; the stacked cards and
// the profile are cleared after each test; and the card codes a test writes as text.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameRewards.h"
#include "core/LocalPlayer.h"
#include "core/StackedCards.h"
#include "engine/EngineFixture.h"
#include "engine/PlayerPrefs.h"

namespace crazy4::test {

class TableProfileTest : public EngineTest {
 public:
  static constexpr std::int64_t kBalance = 100000;

  // The card codes of a text of them ("AS KH 4D"), as the stacked cards take them.
  static std::vector<std::string> Codes(const std::string& text) {
    std::vector<std::string> codes;
    std::istringstream words(text);
    for (std::string word; words >> word;) codes.push_back(word);
    return codes;
  }

 protected:

  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::OpenInMemory();
    core::LocalPlayer::ResetToUnloaded();
    core::LocalPlayer::Get().LoadLocalPlayer();
    core::LocalPlayer::Get().balance = kBalance;
    core::LocalPlayer::Get().level = 5;
    core::GameRewards::RewardsTaskVariable = {};
    core::GameRewards::playerStats = {};
  }
  void TearDown() override {
    core::StackedCards::Clear();
    core::LocalPlayer::ResetToUnloaded();
    engine::PlayerPrefs::Close();
    EngineTest::TearDown();
  }
};

}  // namespace crazy4::test
