// The coach's objects on the table scene: the "TableHint" control with its panel, the
// costly-decision warning, and the table's rules behind "TableRules".
#pragma once

#include "engine/GameObject.h"

namespace scenes {

// Adds them under the table scene's canvas root, all but the two buttons hidden.
void BuildTableCoach(engine::GameObject& root);

}  // namespace scenes
