// The table's rounds while the tournament mode is on: the game server deals and ends each one
// through `core::TournamentDesk`, the table shows its cards and plays its settlement out on the
// tournament stack. A deal without an answer tells the player the server is needed and leaves
// the bets down; a decision without one waits, sent again every few seconds; a refusal is shown
// as the server said it.
#include <string>

#include "StackPlate.h"
#include "TableChildren.h"
#include "TableFx.h"
#include "core/GameVar.h"
#include "core/TournamentAsk.h"
#include "crazy4/OfflineTable.h"
#include "engine/Log.h"

namespace crazy4 {
namespace {

constexpr const char* kGame = "crazy4";

core::TournamentDesk* Desk() { return core::TournamentDesk::Current(); }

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
  RevealButton(0);
  askingServer = true;
  online::TournamentRoundRequest request;
  request.game = kGame;
  request.table = core::GameVar::joinedRoomIndex;
  request.ante = Bets().ValueOf(kAnteBox);
  request.queensUp = Bets().ValueOf(kQueensUp);
  core::TournamentReply reply;
  if (auto* desk = Desk()) co_await desk->Start(request, &reply);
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
  RevealButton(0);
  askingServer = true;
  core::TournamentReply reply;
  co_await core::AskUntilAnswered(
      [this, play](core::TournamentReply* answer) -> engine::Routine {
        if (auto* desk = Desk()) co_await desk->Act(tournamentRound, {{}, play}, answer);
      },
      &reply, [this](bool waiting) { ShowNotice(waiting ? core::kTournamentWaiting : ""); });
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
