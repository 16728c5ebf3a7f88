// Turns the visible objects of every loaded scene into drawing primitives, in drawing order:
// each picture (button looks, fills, nine-slices, kept aspect), text (alignment, best fit,
// outline), input field, switch, dropdown with its open list, particle burst and chart. A pure
// function of the tree, the metrics and the caret clock: it draws nothing and needs no window.
#pragma once

#include <vector>

#include "engine/DrawMetrics.h"
#include "engine/Math.h"
#include "engine/Primitive.h"

namespace engine {

// `toOutput` maps canvas units to output pixels; `caretSeconds` blinks the focused field's caret.
std::vector<Primitive> ScenePrimitives(const Affine& toOutput, DrawMetrics& metrics, double caretSeconds);

}  // namespace engine
