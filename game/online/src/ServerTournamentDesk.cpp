// The tournament desk on the game server's routes, and what every answer leaves behind: the
// stack, and for a closed round its record in the history (once: a round caught up from the
// server's history is not added again).
#include "online/ServerTournamentDesk.h"

#include "core/RoundHistory.h"
#include "core/TournamentCatchUp.h"
#include "online/CoreWebAPI.h"

namespace online {
namespace {

constexpr int kConflict = 409;
constexpr int kNotFound = 404;

// Keeps what an answer says: the stack, and the history's record of a round it closed.
void Note(const core::TournamentReply& reply) {
  if (!reply.record) return;
  core::TournamentDesk::SetStack(reply.record->stack);
  core::CatchUpTournamentRounds(core::RoundHistory::Shared(), {*reply.record});
}

// The round left open is the one `request` asked for (its answer was lost on the way).
bool Matches(const TournamentRoundAnswer& open, const TournamentRoundRequest& request) {
  if (open.game != request.game) return false;
  if (request.game == "crazy4")
    return open.table == request.table && open.stake == request.ante && open.queensUp == request.queensUp;
  return open.stake == request.stake && open.multiplier == request.multiplier;
}

}  // namespace

engine::Routine ServerTournamentDesk::Start(TournamentRoundRequest request, core::TournamentReply* reply) {
  co_await CoreWebAPI::Get().StartTournamentRound(request, reply);
  bool resumed = false;
  if (reply->status == kConflict) {
    core::TournamentReply open;
    co_await CoreWebAPI::Get().OpenTournamentRound(&open);
    resumed = open.record && Matches(*open.record, request);
    if (resumed) *reply = std::move(open);
  }
  if (resumed) co_await CatchUp();  // first, so the rounds before this one come in before it
  Note(*reply);
}

engine::Routine ServerTournamentDesk::Act(std::int64_t id, TournamentAction action, core::TournamentReply* reply) {
  co_await CoreWebAPI::Get().ActOnTournamentRound(id, std::move(action), reply);
  bool resumed = false;
  if (reply->status == kConflict) {
    core::TournamentReply read;
    co_await CoreWebAPI::Get().ReadTournamentRound(id, &read);
    resumed = read.record && read.record->state == "closed";
    if (resumed) *reply = std::move(read);
  }
  if (resumed) co_await CatchUp();  // first, so the rounds before this one come in before it
  Note(*reply);
}

engine::Routine ServerTournamentDesk::OpenRound(core::TournamentReply* reply) {
  co_await CoreWebAPI::Get().OpenTournamentRound(reply);
  if (reply->status == kNotFound) reply->refusal.clear();  // answered: no round is open
  Note(*reply);
}

engine::Routine ServerTournamentDesk::CatchUp() {
  ServerReply<TournamentHistory> history;
  co_await CoreWebAPI::Get().ClosedTournamentRounds(kCaughtUp, &history);
  if (history.record) core::CatchUpTournamentRounds(core::RoundHistory::Shared(), history.record->rounds);
}

void ServerTournamentDesk::InstallShared() {
  static ServerTournamentDesk desk;
  Install(&desk);
}

}  // namespace online
