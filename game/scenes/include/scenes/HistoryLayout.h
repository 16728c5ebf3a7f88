// The hub's round history and session review, built under a parent spanning the whole canvas,
// hidden until shown, and the header's HISTORY control that opens the history.
#pragma once

#include "engine/GameObject.h"

namespace scenes {

// "History" holding "HistoryPanel" (home::HistoryPanel): the list of rounds.
void BuildHistoryPanel(engine::GameObject& parent);
// "SessionReview" holding "SessionReviewPanel" (home::SessionReview).
void BuildSessionReview(engine::GameObject& parent);
// "Replay" holding "ReplayPanel" (home::ReplayPanel): one round step by step. Its report opens
// the feedback chat with the round attached.
void BuildReplayPanel(engine::GameObject& parent);
// The header's "history" control (caption HISTORY), which opens the history.
void AddHistoryButton(engine::GameObject& header);

}  // namespace scenes
