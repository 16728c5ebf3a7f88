// What the sync's field rules cost per sync: a session as the game sends it (counts, level,
// avatar, the reward and statistics records as JSON texts) read from its body and checked.
#include <benchmark/benchmark.h>

#include "engine/JsonRecord.h"
#include "records/RewardRecords.h"
#include "records/UserSession.h"
#include "server/SessionCheck.h"

namespace {

online::UserSession GameSession() {
  online::UserSession session;
  session.username = "Guest2036";
  session.balance = "21012000";
  session.level = "48";
  session.avatar_id = "2";
  for (std::string* count : {&session.gameplayedOffline, &session.wins, &session.losecount, &session.ddnq,
                             &session.foldcount, &session.bonusplay, &session.bonusfold, &session.login_count,
                             &session.gameplayedonline, &session.gameplayedpractice})
    *count = "1234";
  session.userstats = engine::json::Write(online::PlayerStatistics{});
  session._rewarddata = engine::json::Write(online::RewardData{});
  session._rewardsatus = engine::json::Write(online::RewardStatus{});
  session._rewardprevious = engine::json::Write(online::RewardPreviousTask{});
  return session;
}

void BM_ReadSession(benchmark::State& state) {
  const std::string body = engine::json::Write(GameSession());
  for (auto _ : state) benchmark::DoNotOptimize(engine::json::Read<online::UserSession>(body));
  state.SetLabel(std::to_string(body.size()) + " bytes");
}
BENCHMARK(BM_ReadSession);

void BM_CheckSessionFields(benchmark::State& state) {
  const online::UserSession session = GameSession();
  for (auto _ : state) benchmark::DoNotOptimize(server::SessionFieldProblem(session));
}
BENCHMARK(BM_CheckSessionFields);

}  // namespace
