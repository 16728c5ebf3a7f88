// The coach's objects on the table scene: the "TableHint" control with its panel, the
// costly-decision warning, and the table's rules behind "TableRules".
#pragma once

#include "coachscreen/TableHintPanel.h"
#include "engine/GameObject.h"

namespace scenes {

// Adds them under the table scene's canvas root, all but the two buttons hidden; the scene
// hands the coach its table.
coach::TableHintPanel& BuildTableCoach(engine::GameObject& root);

}  // namespace scenes
