// The scene tree as JSON for the automation driver's `dump`: name, active, rect (the canvas
// box [x, y, w, h] after layout and scrolling), text, sprite, colour, fill, interactable and
// children of each object.
#pragma once

#include "engine/GameObject.h"
#include "engine/JsonRecord.h"

namespace app {

engine::json::Json DumpObject(const engine::GameObject& object);
// Every loaded scene by name with its root objects.
engine::json::Json DumpScenes();

}  // namespace app
