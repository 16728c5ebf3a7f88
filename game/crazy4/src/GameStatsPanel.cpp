// Showing and resetting the table counters.
#include "crazy4/GameStatsPanel.h"

#include <array>
#include <string>

#include "TableFx.h"
#include "core/LocalPlayer.h"

namespace crazy4 {
namespace {

using core::LocalPlayer;

// The live profile's seven counters in the order of the panel's texts.
std::array<std::int64_t*, 7> Counters() {
  // Pointers into the live profile rather than copies, so DisplayStatistics can read and
  // ResetStatistics can zero through one list. The order must stay in step with the texts array in
  // DisplayStatistics.
  return {&LocalPlayer::Get().GamePlayedOfflineLocal, &LocalPlayer::Get().WinsCountLocal,
          &LocalPlayer::Get().PushCountLocal,         &LocalPlayer::Get().FoldLocalCount,
          &LocalPlayer::Get().LoseCountLocal,         &LocalPlayer::Get().BonusPlayLocalCount,
          &LocalPlayer::Get().BonusFoldLocalCount};
}

}  // namespace

void GameStatsPanel::Display() {
  fx::PlayClip("buttonclick");
  if (StatsPanel) StatsPanel->SetActive(true);
  DisplayStatistics();
}

void GameStatsPanel::Hide() {
  fx::PlayClip("buttonclick");
  if (StatsPanel) StatsPanel->SetActive(false);
}

void GameStatsPanel::Update() {
  // Redrawn on each update while the panel is open, so a counter that changes behind it shows
  // without reopening.
  if (StatsPanel && StatsPanel->activeSelf()) DisplayStatistics();
}

void GameStatsPanel::DisplayStatistics() {
  const std::array<engine::Text*, 7> texts{HandsPlayed, Playerwins,     Playerpush, Playerfold,
                                           Playerlose,  QueensUpPlayed, QueensUpWon};
  const auto counters = Counters();
  // Text i shows counter i; a text missing from the scene is skipped without shifting the others.
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (texts[i]) texts[i]->text = std::to_string(*counters[i]);
}

void GameStatsPanel::ResetStatistics() {
  fx::PlayClip("buttonclick");
  // The answer may arrive after the panel is destroyed. The counters belong to the profile, so
  // they are still zeroed and saved; only the redraw needs a living panel.
  fx::AskYesNo("Are you sure you want to RESET STATS?", [this, alive = gameObject().AliveToken()] {
    for (std::int64_t* counter : Counters()) *counter = 0;
    LocalPlayer::Get().SaveLocalPlayer();
    if (!alive.expired()) DisplayStatistics();
  });
  LocalPlayer::Get().SaveLocalPlayer();
  DisplayStatistics();
}

}  // namespace crazy4
