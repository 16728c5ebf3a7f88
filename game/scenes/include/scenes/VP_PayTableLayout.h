// The machine's pay tables drawn from the pay data: a five-card table per machine with its row
// highlights ("Highlights", one child per row) and multiplier marks ("Columns", x1..x5), and
// the three small stage tables of Three Way Action with their glows and row highlights.
#pragma once

#include "engine/GameObject.h"
#include "videopoker/GameType.h"

namespace scenes::vp {

// The table of a five-card machine, named as the screen looks it up, filling (x, y, w, h).
engine::GameObject& FiveCardPayTable(engine::GameObject& parent, videopoker::GameType game, float x, float y, float w,
                                     float h);
// A stage table of Three Way Action (0 deal, 1 draw, 2 Draw Blue) with its "Stage Light" glow
// and its row highlights ("Highlights", one child per row, named as the row).
engine::GameObject& StagePayTable(engine::GameObject& parent, const char* name, int stage, float x, float y, float w,
                                  float h, float fontSize);

}  // namespace scenes::vp
