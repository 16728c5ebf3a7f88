// A round recomputed from its key, stakes and choices with the deal, rule list, pay and
// settlement code the game plays with.
#include "rules/RoundRules.h"

#include <array>
#include <span>

#include "crazy4/ArrangeCards.h"
#include "crazy4/Settlement.h"
#include "rules/MachineDeal.h"
#include "videopoker/RuleLists.h"
#include "videopoker/RoundPays.h"

namespace rules {
namespace {

using videopoker::GameType;
using videopoker::WinningHand;

// One card object per card, so a hand holding a card twice is seen as the game sees it.
const videopoker::Card* MachineCard(const rules::Card& card) {
  static const auto cards = [] {
    std::array<videopoker::Card, 52> all{};
    for (int i = 0; i < 52; ++i) all[i] = videopoker::Card(static_cast<videopoker::CardRanks>(i % 13 + 1),
                                                           static_cast<videopoker::Suits>(i / 13));
    return all;
  }();
  return &cards[card.suit * 13 + (card.rank == 14 ? 0 : card.rank - 1)];
}

WinningHand NameHand(videopoker::AllGamesRuleBase&& list, const std::vector<rules::Card>& cards) {
  std::vector<const videopoker::Card*> hand;
  for (const rules::Card& card : cards) hand.push_back(MachineCard(card));
  return videopoker::HoldsACardTwice(hand) ? WinningHand::None : list.HasWinningHand(hand);
}

std::string HandText(WinningHand hand) { return hand == WinningHand::None ? "" : std::string(ToString(hand)); }

std::string Number(std::int64_t value) { return std::to_string(value); }

std::string Shape(const rules::RoundRecord& record) {
  if (record.IsTable()) {
    if (record.dealt.size() != 10) return "the table needs ten dealt cards";
    if (record.bets.superBonus != record.bets.ante) return "the Super Bonus differs from the Ante";
    if (record.decision != 0 && record.decision != 1 && record.decision != 3)
      return "decision " + Number(record.decision) + " is none of the table's";
    if (record.bets.play != record.bets.ante * record.decision) return "the Play bet is not the decision times the Ante";
    return {};
  }
  const auto game = MachineNamed(record.game);
  if (!game) return "the game '" + record.game + "' is none of jacks, deuces, ddb, twa, crazy4";
  if (record.multiplier < 1 || record.multiplier > 5) return "multiplier " + Number(record.multiplier) + " is none of the machine's";
  if (record.dealt.size() != 5 || record.final.size() != 5) return "the machine needs five dealt and five final cards";
  if (*game == GameType::ThreeWaysAction && record.blue.size() != 7) return "Three Way Action needs seven Draw Blue cards";
  for (int slot : record.holds) {
    if (slot < 0 || slot > 4) return "hold " + Number(slot) + " is no slot";
  }
  return {};
}

void RecomputeMachine(rules::RoundRecord& round, GameType game) {
  if (!round.stacked) {
    std::uint8_t holds = 0;
    for (int slot : round.holds) holds |= static_cast<std::uint8_t>(1 << slot);
    const rules::MachineRound replay = rules::ReplayMachineRound(round.key, holds);
    round.dealt.assign(replay.dealt.begin(), replay.dealt.end());
    round.final.assign(replay.final.begin(), replay.final.end());
    if (game == GameType::ThreeWaysAction) {
      round.blue = round.final;
      round.blue.insert(round.blue.end(), replay.blueExtra.begin(), replay.blueExtra.end());
    }
  }
  std::vector<WinningHand> hands;
  round.pays.clear();
  if (game == GameType::ThreeWaysAction) {
    hands = {NameHand(videopoker::ThreewayActionDealRulesStrategies{}, round.dealt),
             NameHand(videopoker::ThreeWayActionRulesDrawStrategies{}, round.final),
             NameHand(videopoker::ThreeWayActionDrawBlueRulesStrategies{}, round.blue)};
    for (int stage = 1; stage <= 3; ++stage)
      round.pays.push_back(videopoker::ThreeWayStageCredit(hands[stage - 1], round.stake, stage));
  } else {
    hands = {game == GameType::JacksOrBetter ? NameHand(videopoker::JacksOrBetterStrategies{}, round.final)
             : game == GameType::DeuceWild   ? NameHand(videopoker::DeueceWildStrategies{}, round.final)
                                             : NameHand(videopoker::DoubleDoubleBonusStrategies{}, round.final)};
    round.pays = {videopoker::FiveCardCredit(game, hands[0], round.stake, round.multiplier)};
  }
  round.hands.clear();
  for (WinningHand hand : hands) round.hands.push_back(HandText(hand));
  round.win = 0;
  for (std::int64_t pay : round.pays) round.win += pay;
  round.balanceAfter = round.balanceBefore - round.stake * round.multiplier + round.win;
}

std::vector<crazy4::Model::Cards> TableCards(const std::vector<rules::Card>& cards) {
  static const std::vector<crazy4::Model::Cards> deck = crazy4::ArrangeCards::initCards();
  std::vector<crazy4::Model::Cards> table;
  for (const rules::Card& card : cards) table.push_back(deck[(3 - card.suit) * 13 + card.rank - 2]);
  return table;
}

void RecomputeTable(rules::RoundRecord& round) {
  if (!round.stacked) {
    rules::DealStream stream(round.key);
    round.dealt.clear();
    for (const auto& card : crazy4::ArrangeCards::getBiasedValue(round.dealerWins, stream))
      round.dealt.push_back(crazy4::TableCard(card));
  }
  const auto cards = TableCards(round.dealt);
  const crazy4::Hand all(cards);
  const rules::TableBets& bets = round.bets;
  const bool folded = round.decision == 0;
  const crazy4::RoundStakes stakes{folded ? 0 : bets.ante, bets.play, folded ? 0 : bets.superBonus, bets.queensUp > 0,
                                   bets.queensUp};
  const crazy4::SettlementPlan plan = crazy4::Settlement::Decide(stakes, all.first(5), all.last(5));
  const bool superPaid = plan.super == crazy4::SideOutcome::Win || plan.super == crazy4::SideOutcome::Push;
  round.hands = {plan.playerName, plan.dealerName};
  round.credits = {plan.mainCredit, superPaid ? plan.superCredit : 0,
                   plan.queens == crazy4::SideOutcome::Win ? plan.queensCredit : 0};
  round.win = round.credits.main + round.credits.superBonus + round.credits.queensUp;
  round.balanceAfter = round.balanceBefore - bets.ante - bets.superBonus - bets.queensUp - bets.play + round.win;
}

}  // namespace

std::optional<GameType> MachineNamed(const std::string& game) {
  if (game == "jacks") return GameType::JacksOrBetter;
  if (game == "deuces") return GameType::DeuceWild;
  if (game == "ddb") return GameType::DoubleDoubleBonus;
  if (game == "twa") return GameType::ThreeWaysAction;
  return std::nullopt;
}

std::optional<rules::RoundRecord> Recomputed(const rules::RoundRecord& record, std::string* fault) {
  if (std::string shape = Shape(record); !shape.empty()) {
    if (fault != nullptr) *fault = shape;
    return std::nullopt;
  }
  rules::RoundRecord round = record;
  if (round.IsTable()) {
    RecomputeTable(round);
  } else {
    RecomputeMachine(round, *MachineNamed(round.game));
  }
  return round;
}

}  // namespace rules
