// The round checks: each record against the rules' own recomputation of it.
#include "RoundVerifier.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "rules/RoundRules.h"

namespace verify {
namespace {

std::string Text(std::span<const rules::Card> cards) {
  std::string text;
  for (const rules::Card& card : cards) text += (text.empty() ? "" : " ") + rules::CardText(card);
  return text;
}

std::string Differs(const std::string& what, const std::string& recorded, const std::string& rules) {
  return what + " is recorded as '" + recorded + "' but the rules give '" + rules + "'";
}

std::string Number(std::int64_t value) { return std::to_string(value); }

std::string Joined(const std::vector<std::string>& texts) {
  std::string text;
  for (const std::string& part : texts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

std::string Joined(const std::vector<std::int64_t>& numbers) {
  std::vector<std::string> texts;
  for (std::int64_t number : numbers) texts.push_back(Number(number));
  return Joined(texts);
}

}  // namespace

std::string CheckRound(const rules::RoundRecord& record) {
  std::string fault;
  const auto rules = rules::Recomputed(record, &fault);
  if (!rules) return fault;
  if (record.dealt != rules->dealt) return Differs("the deal", Text(record.dealt), Text(rules->dealt));
  if (record.final != rules->final) return Differs("the draw", Text(record.final), Text(rules->final));
  if (record.blue != rules->blue) return Differs("Draw Blue", Text(record.blue), Text(rules->blue));
  if (record.hands != rules->hands) return Differs("the hands", Joined(record.hands), Joined(rules->hands));
  if (record.pays != rules->pays) return Differs("the stages' pays", Joined(record.pays), Joined(rules->pays));
  const std::vector<std::int64_t> credits{record.credits.main, record.credits.superBonus, record.credits.queensUp};
  const std::vector<std::int64_t> ruleCredits{rules->credits.main, rules->credits.superBonus, rules->credits.queensUp};
  if (credits != ruleCredits) return Differs("the Ante and Play, Super Bonus, Queens Up credits", Joined(credits), Joined(ruleCredits));
  if (record.win != rules->win) return Differs("the win", Number(record.win), Number(rules->win));
  if (record.balanceAfter != rules->balanceAfter)
    return Differs("the balance after", Number(record.balanceAfter), Number(rules->balanceAfter));
  return {};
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
