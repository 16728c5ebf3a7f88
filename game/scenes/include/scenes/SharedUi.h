// The shared UI effects object of every scene that plays sounds or shows toasts, dialogs and
// pop-ups: "GeneralFX" with its clip list and its inactive templates. It survives scene
// changes, so a scene adds it only when no live one exists.
#pragma once

#include "engine/Scene.h"

namespace platform {
class GeneralFX;
}

namespace scenes {

// Adds "GeneralFX" as a root of `scene` when GeneralFX::instance is not alive; answers the
// effects object in use either way.
platform::GeneralFX* AddSharedUi(engine::Scene& scene);

}  // namespace scenes
