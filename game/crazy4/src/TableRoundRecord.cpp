// The settled table round as the round history keeps it: the table, the four bets, the key and
// the ten cards, the decision, both named hands, each settlement credit, the balance around it
// and the coach's verdict.
#include "core/LocalPlayer.h"
#include "crazy4/ArrangeCards.h"
#include "crazy4/TableRound.h"

namespace crazy4 {

rules::RoundRecord TableRound::RoundRecordOf() const {
  rules::RoundRecord record;
  record.game = "crazy4";
  record.table = room_;
  record.stake = roundBets_.ante;
  record.key = dealKey_;
  record.stacked = dealStacked_;
  for (const Model::Cards& card : cards_) record.dealt.push_back(TableCard(card));
  record.hands = {plan_.playerName, plan_.dealerName};
  record.bets = roundBets_;
  record.dealerWins = dealerWins_;
  record.decision = folded_ ? 0 : decision_;
  record.credits = PlannedCredits();
  record.win = totalWins_;
  record.balanceBefore = balanceBefore_;
  record.balanceAfter = core::LocalPlayer::Get().balance;
  if (verdict_) record.coach = *verdict_;
  return record;
}

}  // namespace crazy4
