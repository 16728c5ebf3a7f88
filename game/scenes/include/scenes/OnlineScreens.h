// The hub's screens served by the game server, each built under a given parent that spans the
// whole 1920 x 1080 canvas, hidden until the hub shows it. Object names are the ones the hub
// and the online controllers find.
#pragma once

#include "engine/GameObject.h"

namespace scenes {

// "leaderBoardPanel": the leaderboard screen (HomeSceneLeaderboard; showing it asks the server).
void BuildOnlineLeaderboard(engine::GameObject& parent);
// "RankPanel": the rank panel's holder (HomeSceneRank); its "Panel" opens with Display(), from
// the leaderboard's "more" button.
void BuildOnlineRank(engine::GameObject& parent);
// "StatisticsPanel": the statistics card and its edit box (HomeSceneStatistics).
void BuildOnlineStatistics(engine::GameObject& parent);
// "Feedbackpanel": the feedback chat (HomeSceneFeedback).
void BuildOnlineFeedback(engine::GameObject& parent);
// "SigninSampleScript" and "HomeSceneController": the hub's sign-in handler and small controller.
void BuildOnlineHubObjects(engine::GameObject& parent);
// All of the above, in this order.
void BuildOnlineScreens(engine::GameObject& parent);

}  // namespace scenes
