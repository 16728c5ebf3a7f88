// The settled table round as the round history keeps it: the table, the four bets, the key and
// the ten cards, the decision, both named hands, each settlement credit, the balance around it
// and the coach's verdict.
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "crazy4/ArrangeCards.h"
#include "crazy4/OfflineTable.h"

namespace crazy4 {

rules::RoundRecord OfflineTable::RoundRecordOf() const {
  rules::RoundRecord record;
  record.game = "crazy4";
  record.table = core::GameVar::joinedRoomIndex;
  record.stake = roundBets_.ante;
  record.key = dealKey;
  record.stacked = dealStacked;
  for (const Model::Cards& card : AllCards) record.dealt.push_back(TableCard(card));
  record.hands = {plan_.playerName, plan_.dealerName};
  record.bets = roundBets_;
  record.dealerWins = dealerWins_;
  record.decision = isFold ? 0 : decision_;
  record.credits = {plan_.mainCredit, plan_.super == SideOutcome::Win || plan_.super == SideOutcome::Push ? plan_.superCredit : 0,
                    plan_.queens == SideOutcome::Win ? plan_.queensCredit : 0};
  record.win = totalwins_;
  record.balanceBefore = balanceBefore_;
  record.balanceAfter = core::LocalPlayer::Get().balance;
  if (verdict_) record.coach = *verdict_;
  return record;
}

}  // namespace crazy4
