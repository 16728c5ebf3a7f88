// The coach's objects on the machine screen: the Hint control, the hint marks on the card slots,
// the advice panel on the result line and the costly-hold warning, with the controller that runs
// them. Built after the rest of the machine, so it draws on top and takes over Draw's tap.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace scenes::vp {

void CoachLayout(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace scenes::vp
