// The tournament stack's plate, laid where a screen shows the balance: deep purple with gold
// text, the caption "TOURNAMENT STACK" over the amount. Hidden; the screen's controller shows it
// and writes the amount into its child "Stack" while the tournament mode is on.
#pragma once

#include "engine/GameObject.h"
#include "scenes/LayoutKit.h"

namespace scenes {

inline constexpr engine::Color kTournamentPurple = engine::Color::Rgb(0x5b2a86);

engine::GameObject& AddTournamentPlate(const LayoutKit& kit, engine::GameObject& parent, const char* name, float x,
                                       float y, float w, float h);

}  // namespace scenes
