// The keys players use at the machines and at the table, bound to the buttons they stand for:
// 1 to 5 hold, Space or Enter deal and draw, H hint, B and M stake and max bet, Escape back;
// on the game choice, Escape answers its dialog, closes the table list, or goes back.
#pragma once

#include "engine/Scene.h"

namespace scenes {

void MachineKeys(engine::Scene& scene);
void TableKeys(engine::Scene& scene);
void GameChoiceKeys(engine::Scene& scene);

}  // namespace scenes
