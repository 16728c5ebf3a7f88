// The table lobby and the table statistics panel, built into the hub scene. The hub's layout
// calls BuildTableLobby under its canvas; both panels start hidden and are opened by the hub's
// buttons through ShowTableLobby and ShowTableStats.
#pragma once

#include "crazy4/GameStatsPanel.h"
#include "engine/GameObject.h"

namespace scenes {

// Adds "HomeSceneSingleplayerLobby" (the 38 tables, panel child "LobbyPanel") and
// "GameStatsPanel" (panel child "StatsPanel") under `parent`, which should span the whole
// 1920 x 1080 canvas.
void BuildTableLobby(engine::GameObject& parent);
// Adds only "GameStatsPanel" (hidden, with its reset and close buttons) under `parent`, for the
// table scene's own statistics button.
crazy4::GameStatsPanel& BuildTableStats(engine::GameObject& parent);

// Open the panels (bind the hub's table and statistics buttons to these). Each does nothing
// when its panel is not in a loaded scene.
void ShowTableLobby();
void ShowTableStats();

}  // namespace scenes
