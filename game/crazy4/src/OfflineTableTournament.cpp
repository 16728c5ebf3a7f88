// The table's rounds while the tournament mode is on: the game server deals and ends each one
// through `core::TournamentDesk`, the table shows its cards and plays its settlement out on the
// tournament stack. Without a network a deal tells the player the server is needed and leaves
// the bets down; a deal or a decision sent without an answer waits, sent again every few
// seconds; a refusal is shown as the server said it.
#include <string>

#include "StackPlate.h"
#include "TableChildren.h"
#include "TableFx.h"
#include "core/GameVar.h"
#include "core/TournamentAsk.h"
#include "crazy4/OfflineTable.h"
#include "engine/Log.h"
#include "platform/PlatformLinks.h"

namespace crazy4 {
namespace {

constexpr const char* kGame = "crazy4";

core::TournamentDesk* Desk() { return core::TournamentDesk::Current(); }

bool Online() {
  const auto& check = platform::PlatformLinks::Get().CheckInternet;
  return Desk() && (!check || check());
}

}  // namespace

void OfflineTable::ShowTournamentLook() {
  for (engine::GameObject* part : {BalancePanel, BalanceCoin})
    if (part) part->SetActive(!tournament);
  if (PlayerBalance) PlayerBalance->gameObject().SetActive(!tournament);
  ShowStackPlate(TournamentPlate, tournament, round_.Stack());
}

void OfflineTable::ShowNotice(const std::string& text) {
  if (!TournamentNotice) return;
  TournamentNotice->SetActive(!text.empty());
  if (auto* label = ComponentAt<engine::Text>(TournamentNotice->FindChild("Text"))) label->text = text;
}

std::function<void(bool)> OfflineTable::WaitingNotice() {
  return [this](bool waiting) { ShowNotice(waiting ? core::kTournamentWaiting : ""); };
}

bool OfflineTable::Answered(const core::TournamentReply& reply) {
  if (reply.record) return true;
  fx::ShowDialog(!reply.answered ? core::kTournamentNeedsServer : reply.refusal.empty() ? kUnreadable : reply.refusal);
  return false;
}

engine::Routine OfflineTable::ResumeTournamentRound() {
  RevealButton(0);
  askingServer = true;
  core::TournamentReply reply;
  if (auto* desk = Desk()) co_await desk->OpenRound(&reply);
  askingServer = false;
  if (!reply.answered) fx::ShowDialog(core::kTournamentNeedsServer);
  if (const auto& open = reply.record) {
    round_.SetStack(open->stack);
    const bool here = open->game == kGame && open->table == core::GameVar::joinedRoomIndex;
    if (here && round_.TakeUpServerRound(open->stake, open->queensUp, TableRound::CardsFromCodes(open->dealt, 5))) {
      tournamentRound = open->id;
      co_return ShowKeptRound();
    }
  }
  RefreshBalance();
  RevealButton(1);
}

engine::Routine OfflineTable::TournamentDeal() {
  if (!Online()) co_return fx::ShowDialog(core::kTournamentNeedsServer);
  RevealButton(0);
  askingServer = true;
  online::TournamentRoundRequest request;
  request.game = kGame;
  request.table = core::GameVar::joinedRoomIndex;
  request.ante = Bets().ValueOf(kAnteBox);
  request.queensUp = Bets().ValueOf(kQueensUp);
  core::TournamentReply reply;
  // Named, not temporaries of the co_await: GCC 12 mishandles those across a suspension.
  const core::TournamentCall start = [request](core::TournamentReply* answer) { return Desk()->Start(request, answer); };
  const std::function<void(bool)> waiting = WaitingNotice();
  co_await core::AskUntilAnswered(start, &reply, waiting);
  askingServer = false;
  if (!Answered(reply)) co_return RevealButton(1);
  round_.SetStack(reply.record->stack);
  if (!round_.DealServerCards(TableRound::CardsFromCodes(reply.record->dealt, 5))) {
    engine::Log::Warn("The tournament round " + std::to_string(reply.record->id) + " was dealt cards the table cannot read");
    fx::ShowDialog(kUnreadable);
    co_return RevealButton(1);
  }
  tournamentRound = reply.record->id;
  RefreshBalance();
  ShowDeal();
}

engine::Routine OfflineTable::TournamentDecision(std::int32_t play) {
  if (!Desk()) co_return fx::ShowDialog(core::kTournamentNeedsServer);
  RevealButton(0);
  askingServer = true;
  core::TournamentReply reply;
  const std::int64_t id = tournamentRound;
  const core::TournamentCall act = [id, play](core::TournamentReply* answer) { return Desk()->Act(id, {{}, play}, answer); };
  const std::function<void(bool)> waiting = WaitingNotice();
  co_await core::AskUntilAnswered(act, &reply, waiting);
  askingServer = false;
  if (!Answered(reply)) co_return RevealButton(2);
  const online::TournamentRoundAnswer& closed = *reply.record;
  const bool read = closed.pays.size() == 3 &&
                    round_.TakeServerEnd(TableRound::CardsFromCodes(closed.dealer, 5),
                                         {closed.pays[0], closed.pays[1], closed.pays[2]}, closed.stack);
  if (!read) {
    engine::Log::Warn("The tournament round " + std::to_string(closed.id) + " ended in an answer the table cannot read");
    fx::ShowDialog(kUnreadable);
    round_.SetStack(closed.stack);
    co_return Clear();
  }
  // The server's decision stands: a round it finished by itself was ended with its best choice.
  if (closed.play == 0) FoldOut();
  else PlayOut(closed.play);
}

}  // namespace crazy4
