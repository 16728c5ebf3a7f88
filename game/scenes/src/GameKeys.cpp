// Binding the keys of the machines and the table to their buttons.
#include "scenes/GameKeys.h"

#include <string>

#include "engine/KeyShortcuts.h"

namespace scenes {

namespace {
// An open message dialog takes Escape first: it answers No, or closes the dialog.
constexpr const char* kDialogNo = "popDialog/NO Button";
constexpr const char* kDialogClose = "popDialog/Back";
// So do the boards over the game: the coach's warning keeps the choice open, the table's rules
// and statistics close.
constexpr const char* kMachineWarningNo = "Coach Warning/Board/Change Hold";
constexpr const char* kTableWarningNo = "CoachWarning/Board/Change";
// Enter and Space, which asked for the warned choice, confirm it.
constexpr const char* kMachineWarningYes = "Coach Warning/Board/Draw Anyway";
constexpr const char* kTableWarningYes = "CoachWarning/Board/Anyway";
constexpr const char* kTableRulesClose = "TableRulesPanel/Board/Close";
constexpr const char* kTableStatsClose = "StatsPanel/Board/CloseButton";
}  // namespace

void MachineKeys(engine::Scene& scene) {
  auto& keys = scene.AddRoot("Keys").AddComponent<engine::KeyShortcuts>();
  for (int slot = 1; slot <= 5; ++slot) keys.Bind(std::to_string(slot), {"Card" + std::to_string(slot)});
  // Whichever of the three is showing.
  for (const char* key : {"space", "enter"})
    keys.Bind(key, {kMachineWarningYes, "Controls/Deal", "Controls/Draw", "Controls/Draw Blue"});
  keys.Bind("h", {"Hint"});
  keys.Bind("b", {"Controls/BetX"});
  keys.Bind("m", {"Controls/Max Bet"});
  keys.Bind("back", {kDialogNo, kDialogClose, kMachineWarningNo, "Top Bar/Back"});
}

void TableKeys(engine::Scene& scene) {
  auto& keys = scene.AddRoot("Keys").AddComponent<engine::KeyShortcuts>();
  for (const char* key : {"space", "enter"}) keys.Bind(key, {kTableWarningYes, "ControlButtons/Deal", "ControlButtons/Rebet"});
  keys.Bind("back", {kDialogNo, kDialogClose, kTableWarningNo, kTableRulesClose, kTableStatsClose,
                     "ControlButtons/Back"});
}

}  // namespace scenes
