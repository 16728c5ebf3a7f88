// The machine round as the round history keeps it: stakes, key, cards, holds, each stage's hand
// and credit, the balance around it and the coach's verdict.
#include "core/Coins.h"
#include "videopoker/CurrentGameSetup.h"
#include "videopoker/VideoPokerGame.h"

namespace videopoker {
namespace {

// Turns the state a finished round leaves behind into a history record, which EndRound stores or
// compares with the server's answer. RoundRecordOf reads the hands, hold mask and payout results,
// so it must run after the payout and before the next deal clears them. Cards pass through
// RuleCards, which needs every pointer to be set.
template <std::size_t N>
std::vector<rules::Card> RuleCards(const std::array<Card*, N>& cards) {
  std::vector<rules::Card> ruleCards;
  for (const Card* card : cards) {
    const auto rank = static_cast<std::uint8_t>(card->rank);
    // An ace has rank 1 on the machine and 14 in the rules; other ranks pass unchanged.
    ruleCards.push_back({static_cast<std::uint8_t>(rank == 1 ? 14 : rank), static_cast<std::uint8_t>(card->suit)});
  }
  return ruleCards;
}

std::string HandText(WinningHand hand) { return hand == WinningHand::None ? "" : std::string(ToString(hand)); }

}  // namespace

rules::RoundRecord VideoPokerGame::RoundRecordOf() const {
  rules::RoundRecord record;
  record.game = std::string(StackedDeckName(Game()));
  record.multiplier = currentGameSetup->betMultiplier;
  record.stake = currentGameSetup->betAmount;
  record.key = deck->roundKey();
  record.stacked = deck->stacked();
  record.dealt = RuleCards(dealtHand);
  for (int slot = 0; slot < 5; ++slot) {
    // The shift binds before the mask: heldAtDraw 5 gives slots 0 and 2.
    if (heldAtDraw >> slot & 1) record.holds.push_back(slot);
  }
  record.final = RuleCards(hand);
  if (Game() == GameType::ThreeWaysAction) {
    record.blue = RuleCards(handseven);
    for (WinningHand stage : stageHands) record.hands.push_back(HandText(stage));
    if (payout != nullptr) record.pays.assign(payout->total.begin(), payout->total.end());
  } else {
    record.hands.push_back(HandText(stageHands[0]));
    if (payout != nullptr) record.pays.push_back(payout->HandResult(stageHands[0]).credited);
  }
  for (std::int64_t pay : record.pays) record.win = core::coins::Add(record.win, pay);
  record.balanceBefore = balanceBefore;
  record.balanceAfter = currentGameSetup->BalanceAmount();
  if (judge) {
    // Without a judge or a verdict, coach keeps its default.
    if (auto verdict = judge(dealtHand, heldAtDraw)) record.coach = *verdict;
  }
  return record;
}

}  // namespace videopoker
