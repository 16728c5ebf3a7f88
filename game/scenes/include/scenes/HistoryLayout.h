// The hub's round history and session review, built under a parent spanning the whole canvas,
// hidden until shown, and the header's HISTORY control that opens the history.
#pragma once

#include "engine/GameObject.h"

namespace scenes {

// "SessionReview" holding "SessionReviewPanel" (home::SessionReview).
void BuildSessionReview(engine::GameObject& parent);

}  // namespace scenes
