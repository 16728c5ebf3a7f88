// The round checks, on the same deal, rule list, pay and settlement code the game plays with.
#include "RoundVerifier.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "crazy4/ArrangeCards.h"
#include "crazy4/Settlement.h"
#include "rules/MachineDeal.h"
#include "videopoker/AllEvaluatorBase.h"
#include "videopoker/RoundPays.h"

namespace verify {
namespace {

using videopoker::GameType;
using videopoker::WinningHand;

std::optional<GameType> MachineNamed(const std::string& game) {
  if (game == "jacks") return GameType::JacksOrBetter;
  if (game == "deuces") return GameType::DeuceWild;
  if (game == "ddb") return GameType::DoubleDoubleBonus;
  if (game == "twa") return GameType::ThreeWaysAction;
  return std::nullopt;
}

std::string Text(std::span<const rules::Card> cards) {
  std::string text;
  for (const rules::Card& card : cards) text += (text.empty() ? "" : " ") + rules::CardText(card);
  return text;
}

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

WinningHand NameHand(videopoker::AllEvaluatorBase& evaluator, const std::vector<rules::Card>& cards) {
  std::vector<const videopoker::Card*> hand;
  for (const rules::Card& card : cards) hand.push_back(MachineCard(card));
  return videopoker::AllEvaluatorBase::HasDuplicateCards(hand) ? WinningHand::None
                                                               : evaluator.GetRule().HasWinningHand(hand);
}

std::string HandText(WinningHand hand) { return hand == WinningHand::None ? "" : std::string(ToString(hand)); }

std::string Differs(const std::string& what, const std::string& recorded, const std::string& rules) {
  return what + " is recorded as '" + recorded + "' but the rules give '" + rules + "'";
}

std::string CheckMachineDeal(const rules::RoundRecord& record) {
  std::uint8_t holds = 0;
  for (int slot : record.holds) {
    if (slot < 0 || slot > 4) return "hold " + std::to_string(slot) + " is no slot";
    holds |= static_cast<std::uint8_t>(1 << slot);
  }
  const rules::MachineRound round = rules::ReplayMachineRound(record.key, holds);
  if (Text(round.dealt) != Text(record.dealt)) return Differs("the deal", Text(record.dealt), Text(round.dealt));
  if (Text(round.final) != Text(record.final)) return Differs("the draw", Text(record.final), Text(round.final));
  if (record.game == "twa") {
    std::vector<rules::Card> seven(round.final.begin(), round.final.end());
    seven.insert(seven.end(), round.blueExtra.begin(), round.blueExtra.end());
    if (Text(seven) != Text(record.blue)) return Differs("Draw Blue", Text(record.blue), Text(seven));
  }
  return {};
}

std::string CheckMachinePays(const rules::RoundRecord& record, GameType game) {
  std::vector<WinningHand> hands;
  std::vector<std::int64_t> pays;
  if (game == GameType::ThreeWaysAction) {
    if (record.dealt.size() != 5 || record.final.size() != 5 || record.blue.size() != 7)
      return "Three Way Action needs five dealt, five final and seven Draw Blue cards";
    videopoker::EvaluatorThreeWayActionRulesDeal deal;
    videopoker::EvaluatorThreeWayActionRulesDraw draw;
    videopoker::EvaluatorThreeWayActionRulesDrawBlue blue;
    hands = {NameHand(deal, record.dealt), NameHand(draw, record.final), NameHand(blue, record.blue)};
    for (int stage = 1; stage <= 3; ++stage) pays.push_back(videopoker::ThreeWayStageCredit(hands[stage - 1], record.stake, stage));
  } else {
    if (record.final.size() != 5) return "the machine needs five final cards";
    videopoker::EvaluatorJacksOrBetterRules jacks;
    videopoker::EvaluatorDecuceWildRules deuces;
    videopoker::EvaluatorDoubleDoubleBonusRules bonus;
    videopoker::AllEvaluatorBase& evaluator = game == GameType::JacksOrBetter ? static_cast<videopoker::AllEvaluatorBase&>(jacks)
                                              : game == GameType::DeuceWild   ? static_cast<videopoker::AllEvaluatorBase&>(deuces)
                                                                              : bonus;
    hands = {NameHand(evaluator, record.final)};
    pays = {videopoker::FiveCardCredit(game, hands[0], record.stake, record.multiplier)};
  }
  if (record.hands.size() != hands.size() || record.pays.size() != pays.size())
    return "the record has " + std::to_string(record.hands.size()) + " hands and " + std::to_string(record.pays.size()) +
           " pays; the game has " + std::to_string(hands.size()) + " stages";
  for (std::size_t stage = 0; stage < hands.size(); ++stage) {
    const std::string which = "stage " + std::to_string(stage + 1) + "'s ";
    if (record.hands[stage] != HandText(hands[stage])) return Differs(which + "hand", record.hands[stage], HandText(hands[stage]));
    if (record.pays[stage] != pays[stage])
      return Differs(which + "pay", std::to_string(record.pays[stage]), std::to_string(pays[stage]));
  }
  return {};
}

std::string CheckMachine(const rules::RoundRecord& record, GameType game) {
  if (record.multiplier < 1 || record.multiplier > 5) return "multiplier " + std::to_string(record.multiplier) + " is none of the machine's";
  if (!record.stacked) {
    if (std::string fault = CheckMachineDeal(record); !fault.empty()) return fault;
  }
  if (std::string fault = CheckMachinePays(record, game); !fault.empty()) return fault;
  std::int64_t win = 0;
  for (std::int64_t pay : record.pays) win += pay;
  if (record.win != win) return Differs("the win", std::to_string(record.win), std::to_string(win));
  const std::int64_t after = record.balanceBefore - record.stake * record.multiplier + win;
  if (record.balanceAfter != after)
    return Differs("the balance after", std::to_string(record.balanceAfter), std::to_string(after));
  return {};
}

std::vector<crazy4::Model::Cards> TableCards(const std::vector<rules::Card>& cards) {
  static const std::vector<crazy4::Model::Cards> deck = crazy4::ArrangeCards::initCards();
  std::vector<crazy4::Model::Cards> table;
  for (const rules::Card& card : cards) table.push_back(deck[(3 - card.suit) * 13 + card.rank - 2]);
  return table;
}

std::string CheckTable(const rules::RoundRecord& record) {
  if (record.dealt.size() != 10) return "the table needs ten dealt cards";
  const rules::TableBets& bets = record.bets;
  if (bets.superBonus != bets.ante) return "the Super Bonus differs from the Ante";
  if (record.decision != 0 && record.decision != 1 && record.decision != 3) return "decision " + std::to_string(record.decision) + " is none of the table's";
  if (bets.play != bets.ante * record.decision) return "the Play bet is not the decision times the Ante";
  if (!record.stacked) {
    rules::DealStream stream(record.key);
    std::vector<rules::Card> dealt;
    for (const auto& card : crazy4::ArrangeCards::getBiasedValue(record.dealerWins, stream)) dealt.push_back(crazy4::TableCard(card));
    if (Text(dealt) != Text(record.dealt)) return Differs("the deal", Text(record.dealt), Text(dealt));
  }
  const auto cards = TableCards(record.dealt);
  const crazy4::Hand all(cards);
  const bool folded = record.decision == 0;
  const crazy4::RoundStakes stakes{folded ? 0 : bets.ante, bets.play, folded ? 0 : bets.superBonus, bets.queensUp > 0,
                                   bets.queensUp};
  const crazy4::SettlementPlan plan = crazy4::Settlement::Decide(stakes, all.first(5), all.last(5));
  const bool superPaid = plan.super == crazy4::SideOutcome::Win || plan.super == crazy4::SideOutcome::Push;
  const rules::TableCredits credits{plan.mainCredit, superPaid ? plan.superCredit : 0,
                                    plan.queens == crazy4::SideOutcome::Win ? plan.queensCredit : 0};
  if (record.hands.size() != 2 || record.hands[0] != plan.playerName || record.hands[1] != plan.dealerName)
    return "the hands are not named '" + plan.playerName + "' and '" + plan.dealerName + "'";
  if (record.credits.main != credits.main) return Differs("the Ante and Play credit", std::to_string(record.credits.main), std::to_string(credits.main));
  if (record.credits.superBonus != credits.superBonus)
    return Differs("the Super Bonus credit", std::to_string(record.credits.superBonus), std::to_string(credits.superBonus));
  if (record.credits.queensUp != credits.queensUp)
    return Differs("the Queens Up credit", std::to_string(record.credits.queensUp), std::to_string(credits.queensUp));
  const std::int64_t win = credits.main + credits.superBonus + credits.queensUp;
  if (record.win != win) return Differs("the win", std::to_string(record.win), std::to_string(win));
  const std::int64_t after = record.balanceBefore - bets.ante - bets.superBonus - bets.queensUp - bets.play + win;
  if (record.balanceAfter != after)
    return Differs("the balance after", std::to_string(record.balanceAfter), std::to_string(after));
  return {};
}

}  // namespace

std::string CheckRound(const rules::RoundRecord& record) {
  if (record.IsTable()) return CheckTable(record);
  if (auto game = MachineNamed(record.game)) return CheckMachine(record, *game);
  return "the game '" + record.game + "' is none of jacks, deuces, ddb, twa, crazy4";
}

Outcome CheckLines(std::istream& lines) {
  Outcome outcome;
  long long number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string error;
    const auto record = rules::ParseRoundRecord(line, &error);
    if (!record) return {2, outcome.checked, "line " + std::to_string(number) + " is not a round record: " + error};
    if (std::string fault = CheckRound(*record); !fault.empty())
      return {1, outcome.checked, "line " + std::to_string(number) + " (round " + std::to_string(record->id) + "): " + fault};
    ++outcome.checked;
  }
  if (lines.bad()) return {2, outcome.checked, "the input could not be read"};
  outcome.message = std::to_string(outcome.checked) + " rounds agree with the rules";
  return outcome;
}

}  // namespace verify
